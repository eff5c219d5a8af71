/*
 * Starts the studio over the host session for each test, then turns test steps into Qt mouse
 * events, action triggers and reads of the front document. Layout positions go through On(), whose
 * canvas pixel feeds Click and Drag. The When... calls only start a timer and return, so they must
 * come before the step that opens the modal window or menu; the timer then fires in the event loop
 * running while it is up.
 */
#include "tests/studio/StudioFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <fstream>

#include "app/studio/LayoutCanvas.h"
#include "app/studio/StudioWindow.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/layout/IGeometry.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ISelectionManager.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/manager/ILinksetsManager.h"
#include "tests/support/StudioPointer.h"

void StudioFixture::SetUp() {
  HostFixture::SetUp();
  // The run is built on the dereferenced session, so the base set-up comes first and TearDown
  // drops the run before the base.
  run_ = std::make_unique<StudioRun>(*session_);
  ASSERT_EQ(run_->Start({}), 0);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  // Keys go to the active window: its shortcuts work as a user's keys would.
  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
}

void StudioFixture::TearDown() {
  // A shortcut typed with Ctrl can leave the application's modifier state
  // with Ctrl held: the next test's row selections would act as Ctrl-clicks.
  QTest::keyRelease(&Window(), Qt::Key_Control);
  run_.reset();
  HostFixture::TearDown();
}

LayoutCanvas& StudioFixture::Canvas() { return *Window().Canvas(); }

void StudioFixture::RunScript(const std::string& source) {
  std::string path = TempPath("script.js");
  // The stream is a temporary: it is flushed and closed at the end of this statement, before the
  // script is read.
  std::ofstream(path) << source;
  QString error;
  ASSERT_TRUE(run_->RunScript(QString::fromStdString(path), &error)) << error.toStdString();
}

UID StudioFixture::Item(PMRect bounds, int32 spread, PageItemKind kind) {
  UID item = AddItem(Front(), Spread(spread), kind, bounds);
  Window().Refresh();
  return item;
}

UIDList StudioFixture::Selected() const {
  return session_->ActiveContextInterface()->GetContextSelection()->GetSelectedPageItems();
}

PMRect StudioFixture::BoundsOf(UID item) const {
  InterfacePtr<IGeometry> geometry(Front(), item, UseDefaultIID());
  return geometry ? geometry->GetBounds() : PMRect{};
}

// A missing manager gives the same answer as an item in no linkset.
UID StudioFixture::RootLinksetOf(UID item) const {
  InterfacePtr<ILinksetsManager> manager(Front(), kDocumentRootUID, UseDefaultIID());
  return manager ? manager->GetRootLinkset(item) : kInvalidUID;
}

int32 StudioFixture::LinksetCount() const {
  InterfacePtr<ILinksetsGroupListData> list(Front(), kDocumentRootUID, UseDefaultIID());
  return list ? list->GetCount() : 0;
}

std::string StudioFixture::NameOf(UID linkset) const {
  InterfacePtr<IStringData> name(Front(), linkset, UseDefaultIID());
  return name ? name->GetString().GetUTF8() : std::string();
}

// Bounds {60, 60, 300, 160} give the point (180, 110), which is then mapped to the canvas.
QPoint StudioFixture::On(UID item) {
  PMRect bounds = BoundsOf(item);
  return On(PMPoint{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2});
}

QPoint StudioFixture::On(PMPoint point) { return Canvas().ToWidget(point).toPoint(); }

void StudioFixture::Click(QPoint at, Qt::KeyboardModifiers modifiers) {
  QTest::mouseClick(&Canvas(), Qt::LeftButton, modifiers, at);
}

void StudioFixture::Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers) {
  StudioPointer::Drag(&Canvas(), from, to, modifiers);
}

// Triggering a disabled action would do nothing, silently, hence the check. A failed ASSERT leaves
// this helper only; the calling test runs on.
void StudioFixture::Choose(const QString& actionName) {
  QAction* action = Window().Action(actionName);
  ASSERT_NE(action, nullptr) << actionName.toStdString();
  ASSERT_TRUE(action->isEnabled()) << actionName.toStdString() << " is disabled";
  action->trigger();
}

void StudioFixture::WhenModalShows(std::function<bool(QWidget*)> answer) {
  auto* poll = new QTimer(&Window());
  poll->setInterval(20);
  // Both captures are copies, since this function has returned by the time the timer fires.
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    // Stopped first: the answer may run events itself, and a running timer could call it a second
    // time.
    poll->stop();
    if (!answer(modal)) return poll->start();
    // Deleted later because this lambda is still running from the timer's own signal.
    poll->deleteLater();
  });
  poll->start();
}

void StudioFixture::WhenDialogShows(std::function<void(QMessageBox*)> answer) {
  WhenModalShows([answer](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box) answer(box);
    // A modal window of another type is refused, so polling goes on. The pointer is only compared
    // here, as the answer may have closed the box.
    return box != nullptr;
  });
}

void StudioFixture::WhenFileDialogShows(std::function<void(QFileDialog*)> answer) {
  WhenModalShows([answer](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog) answer(dialog);
    return dialog != nullptr;
  });
}

void StudioFixture::WhenMenuShows(std::function<QString(QMenu*)> choose) {
  auto* poll = new QTimer(&Window());
  poll->setInterval(20);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, choose] {
    // A menu is a pop-up, not a modal window, so it needs its own poll, which serves one menu
    // only.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || !menu->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    QString text = choose(menu);
    for (QAction* action : menu->actions()) {
      // The text must match with its "&"; the empty check keeps "" from picking an entry without
      // text.
      if (!text.isEmpty() && action->text() == text) {
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
        return;
      }
    }
    // Reached for "" and for a text no entry has; neither fails the test here.
    menu->close();
  });
  poll->start();
}

void StudioFixture::Press(QMessageBox* box, const QString& text) {
  for (QAbstractButton* button : box->buttons()) {
    // "&Save" matches "Save"; the "&" is removed from a copy, not from the button.
    if (button->text().remove('&') == text) {
      QTest::mouseClick(button, Qt::LeftButton);
      return;
    }
  }
  ADD_FAILURE() << "the dialog has no button " << text.toStdString();
  // Closes the box so that its event loop ends and the test can report the failure.
  box->reject();
}
