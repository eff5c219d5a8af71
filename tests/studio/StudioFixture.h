// A host session with the plug-ins loaded and the studio's main window over
// it, shown on the test's display, with helpers that act as a user does:
// clicking and dragging on the layout, choosing menu entries, answering the
// dialog that comes up.
#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "app/studio/StudioRun.h"
#include "host/db/UIDList.h"
#include "host/layout/PMRect.h"
#include "tests/support/HostFixture.h"

class LayoutCanvas;
class QFileDialog;
class QMenu;
class QMessageBox;
class QWidget;
class StudioWindow;

class StudioFixture : public HostFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  StudioWindow& Window() { return run_->Window(); }
  LayoutCanvas& Canvas();
  IDataBase* Front() const { return session_->FrontDocument(); }
  UID Spread(int32 index) const { return SpreadUID(Front(), index); }

  // Runs script text of the host program's API; fails the test on an error.
  void RunScript(const std::string& source);
  // Makes a page item on spread `index` of the front document.
  UID Item(PMRect bounds, int32 spread = 0, PageItemKind kind = PageItemKind::kRectangle);
  // The layout selection of the front document, and its linksets' names.
  UIDList Selected() const;
  PMRect BoundsOf(UID item) const;
  // The root linkset of `item`, or kInvalidUID.
  UID RootLinksetOf(UID item) const;
  int32 LinksetCount() const;
  std::string NameOf(UID linkset) const;

  // Where the centre of `item` (or a pasteboard point) lies on the canvas.
  QPoint On(UID item);
  QPoint On(PMPoint point);
  void Click(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Presses the left button at `from`, moves in steps to `to`, releases.
  void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Triggers the menu entry with that object name; fails when it is disabled.
  void Choose(const QString& actionName);

  // Arranges for `answer` to be called with the next message box once it is
  // up (it must close it), while the test's next step waits in its loop.
  void WhenDialogShows(std::function<void(QMessageBox*)> answer);
  // The same for the next file dialog.
  void WhenFileDialogShows(std::function<void(QFileDialog*)> answer);
  // The same for the next pop-up menu: `choose` answers the entry to pick
  // (by its text) or "" to close the menu without choosing.
  void WhenMenuShows(std::function<QString(QMenu*)> choose);
  // Presses the button with that text on `box`.
  static void Press(QMessageBox* box, const QString& text);

  std::unique_ptr<StudioRun> run_;

 private:
  // Polls for the next modal window that `answer` takes (true once it did).
  void WhenModalShows(std::function<bool(QWidget*)> answer);
};
