// Alerts come up as message boxes that the user answers: the alert's own
// buttons, and a "Don't show again" box where the alert offers one, which
// the host then remembers.
#include <QCheckBox>
#include <QMessageBox>
#include <QTest>

#include "app/studio/AlertDialog.h"
#include "host/alerts/CAlert.h"
#include "tests/studio/StudioFixture.h"

namespace {

using AlertDialogTest = StudioFixture;

TEST_F(AlertDialogTest, TheUsersButtonAnswersAQuestion) {
  QStringList buttons;
  WhenDialogShows([&](QMessageBox* box) {
    for (QAbstractButton* button : box->buttons()) buttons << button->text();
    EXPECT_EQ(box->findChild<QCheckBox*>(AlertDialog::kDontShowAgainName), nullptr);
    Press(box, "No");
  });
  session_->Alerts().QueueAnswer("Yes");  // the queue is for scripts: the user answers here
  EXPECT_EQ(CAlert::ModalAlert("Go on?", "Yes", "No", kNullString, 1, 2), 2);
  EXPECT_EQ(buttons.size(), 2);
  EXPECT_TRUE(buttons.contains("Yes") && buttons.contains("No"));
  EXPECT_EQ(session_->Alerts().Log().back().answer, "No");
}

TEST_F(AlertDialogTest, DontShowAgainIsRememberedForTheSession) {
  auto warn = [] { return CAlert::WarningAlertWithDontShowAgain(0x7E01, "Careful", 1, 2, "", "", "", 1); };
  int shown = 0;
  auto tickAndCancel = [&](QMessageBox* box) {
    ++shown;
    auto* dontShow = box->findChild<QCheckBox*>(AlertDialog::kDontShowAgainName);
    ASSERT_NE(dontShow, nullptr);
    dontShow->setChecked(true);
    Press(box, "Cancel");
  };
  WhenDialogShows(tickAndCancel);
  EXPECT_EQ(warn(), 3);
  EXPECT_EQ(warn(), 3);  // not shown again; answers as before
  EXPECT_EQ(shown, 1);
}

TEST_F(AlertDialogTest, EscapeAnswersNoOrCancel) {
  WhenDialogShows([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
  EXPECT_EQ(CAlert::ModalAlert("Go on?", "Yes", "No", kNullString, 1, 2), 2);
}

}  // namespace
