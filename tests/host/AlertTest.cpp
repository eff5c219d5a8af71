// Alerts in the headless host: logged, answered from the queue or by default.
#include "host/alerts/CAlert.h"
#include "host/text/StringUtils.h"
#include "tests/support/HostFixture.h"

namespace {

using AlertTest = HostFixture;

// Puts alerts through the host's CAlert calls and checks both the number returned and the entry
// the session's AlertService logs. An answer comes from a presenter if one is set, else from the
// queue, else from the call's default button. A remembered "don't show again" comes before these
// and shows nothing. The last test stands apart and checks how text parameters are filled in.
TEST_F(AlertTest, QuestionsAnswerFromTheQueueOrTheDefault) {
  AlertService& alerts = session_->Alerts();
  EXPECT_EQ(CAlert::ModalAlert("Go on?", "Yes", "No", kNullString, 2, 2), 2);  // default
  alerts.QueueAnswer("Yes");
  EXPECT_EQ(CAlert::ModalAlert("Go on?", "Yes", "No", kNullString, 2, 2), 1);
  alerts.QueueAnswer("Maybe");  // names no button: the default answers
  EXPECT_EQ(CAlert::ModalAlert("Go on?", "Yes", "No", kNullString, 1, 2), 1);
  // The text is given as a string key; the log below holds the translated sentence, so translation
  // happens before logging.
  EXPECT_EQ(CAlert::WarningAlert("#QV#181AkLinksetsParentCantMovedAlertKey"), 1);

  ASSERT_EQ(alerts.Log().size(), 4u);
  EXPECT_EQ(alerts.Log()[1].answer, "Yes");
  EXPECT_EQ(alerts.Log()[0].buttons, (std::vector<std::string>{"Yes", "No"}));
  EXPECT_EQ(alerts.Log()[3].kind, "warning");
  EXPECT_EQ(alerts.Log()[3].text, "Parent can not moved into child.");
  alerts.Clear();
  EXPECT_TRUE(alerts.Log().empty());
}

TEST_F(AlertTest, DontShowAgainIsRememberedPerAlertID) {
  AlertService& alerts = session_->Alerts();
  auto warn = [](int32 id) { return CAlert::WarningAlertWithDontShowAgain(id, "Careful", 1, 2, "", "", "", 1); };
  alerts.QueueAnswer("Cancel", true);
  EXPECT_EQ(warn(7), 3);
  EXPECT_EQ(warn(7), 3);  // suppressed: answers as when it was switched off
  EXPECT_EQ(warn(8), 1);  // another alert is still shown
  // Three calls but two entries: the suppressed second call for ID 7 is not logged.
  EXPECT_EQ(alerts.Log().size(), 2u);
  EXPECT_EQ(alerts.Log()[0].buttons, (std::vector<std::string>{"OK", "Cancel"}));
  // With 0 in place of 1 the Cancel button is left out.
  EXPECT_EQ(CAlert::WarningAlertWithDontShowAgain(9, "Note", 0, 2, "", "", "", 1), 1);
  EXPECT_EQ(alerts.Log().back().buttons, (std::vector<std::string>{"OK"}));
}

TEST_F(AlertTest, APresenterAnswersInsteadOfTheQueueUntilRemoved) {
  AlertService& alerts = session_->Alerts();
  std::vector<AlertRequest> shown;
  AlertAnswer reply{2, false};
  // The lambda holds reply by reference, so assigning to it later changes the next answer without
  // setting a new presenter.
  alerts.SetPresenter([&](const AlertRequest& request) {
    shown.push_back(request);
    return reply;
  });
  alerts.QueueAnswer("Yes");
  EXPECT_EQ(CAlert::ModalAlert("Go on?", "Yes", "No", kNullString, 1, 2), 2);  // the user said No
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].buttons, (std::vector<std::string>{"Yes", "No"}));
  EXPECT_EQ(alerts.Log().back().answer, "No");

  reply = {7, true};  // no such button: the default answers, nothing is remembered
  EXPECT_EQ(CAlert::WarningAlertWithDontShowAgain(5, "Careful", 1, 2, "", "", "", 1), 1);
  // The reply counts the buttons shown, so 2 is Cancel, while the call itself returns 3 for
  // Cancel.
  reply = {2, true};  // Cancel, switched off
  EXPECT_EQ(CAlert::WarningAlertWithDontShowAgain(5, "Careful", 1, 2, "", "", "", 1), 3);
  EXPECT_TRUE(shown.back().offersDontShowAgain);
  EXPECT_EQ(CAlert::WarningAlertWithDontShowAgain(5, "Careful", 1, 2, "", "", "", 1), 3);  // suppressed
  // Three of the four calls reached the presenter; the suppressed one did not.
  EXPECT_EQ(shown.size(), 3u);

  alerts.SetPresenter({});
  EXPECT_FALSE(alerts.HasPresenter());
  EXPECT_EQ(CAlert::ModalAlert("Go on?", "Yes", "No", kNullString, 2, 2), 1);  // the queued Yes is still there
}

TEST_F(AlertTest, StringParametersAreReplaced) {
  PMString text("^1 was separate to two linksets. Original ^1 and ^2.");
  PMString a("Linkset 1"), b("Linkset 1 copy");
  StringUtils::ReplaceStringParameters(&text, &a, &b);
  EXPECT_EQ(text.GetUTF8(), "Linkset 1 was separate to two linksets. Original Linkset 1 and Linkset 1 copy.");
}

}  // namespace
