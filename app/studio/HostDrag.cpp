/*
 * Passes Qt pointer positions to the session's drag controller and shows its answers as cursors
 * and widget feedback. A drag runs from a successful Start through any number of MoveTo calls to
 * Drop or Cancel, which both finish in End. The running_ flag pairs the override cursor pushed by
 * Start with the one popped by End, and site_ remembers which widget showed feedback last.
 */
#include "app/studio/HostDrag.h"

#include <QApplication>
#include <QCursor>

#include "app/studio/DropSite.h"
#include "host/core/InterfacePtr.h"
#include "host/dragdrop/CursorSpec.h"
#include "host/dragdrop/IDragDropController.h"
#include "host/dragdrop/IDragDropTarget.h"
#include "host/session/ISession.h"
#include "host/session/Session.h"
#include "host/widgets/MouseEvent.h"

namespace {

// The Qt cursor for one of the controller's cursors; a plug-in's own cursor
// resource shows as dropping into.
Qt::CursorShape ShapeOf(const CursorSpec& cursor) {
  if (cursor.plugin != kInvalidPlugin) return Qt::DragMoveCursor;
  switch (cursor.rsrcID) {
    case kNoDropCursorRsrcID:
      return Qt::ForbiddenCursor;
    case kDropIntoCursorRsrcID:
      return Qt::DragMoveCursor;
    case kDropOnButtonCursorRsrcID:
      return Qt::PointingHandCursor;
    default:
      return Qt::ClosedHandCursor;
  }
}

}  // namespace

QWidget* HostDrag::DropSiteAt(QPoint globalPos) {
  // Qt answers the innermost widget, which may be a plain child of the site, so the search climbs
  // through the parents.
  for (QWidget* widget = QApplication::widgetAt(globalPos); widget; widget = widget->parentWidget())
    if (dynamic_cast<DropSite*>(widget)) return widget;
  return nullptr;
}

IDragDropController* HostDrag::Controller() const {
  InterfacePtr<IDragDropController> controller(session_.SessionInterface(), UseDefaultIID());
  return controller.get();  // the session object keeps it
}

bool HostDrag::Start(IDragDropSource* source, const PMPoint& pressAt) {
  IDragDropController* controller = Controller();
  // Testing running_ first keeps a second Start from pushing another override cursor, which the
  // single restore in End would leave behind.
  if (running_ || !controller || !controller->StartDrag(source, MouseEvent(MouseEvent::kLButtonDn, pressAt)))
    return false;
  running_ = true;
  QApplication::setOverrideCursor(QCursor(ShapeOf(controller->GetTrackingCursorFeedback())));
  return true;
}

void HostDrag::MoveTo(QPoint globalPos) {
  IDragDropController* controller = Controller();
  if (!running_ || !controller) return;
  QWidget* site = DropSiteAt(globalPos);
  // The smart pointer takes over the reference the site hands out and releases it when this call
  // ends. Without a site the target is null, which tells the controller that the pointer is over
  // none.
  InterfacePtr<IDragDropTarget> target(site ? dynamic_cast<DropSite*>(site)->QueryDropTargetAt(globalPos) : nullptr);
  controller->MoveOver(target.get(), {static_cast<PMReal>(globalPos.x()), static_cast<PMReal>(globalPos.y())});
  // Feedback comes after MoveOver, so that the site just left and the one entered both show the
  // state the controller's move has given their targets.
  if (site_ && site_ != site) dynamic_cast<DropSite*>(site_.data())->ShowDragFeedback();
  site_ = site;
  if (site) dynamic_cast<DropSite*>(site)->ShowDragFeedback();
  ShowCursor();
}

bool HostDrag::Drop() {
  IDragDropController* controller = Controller();
  // The result is taken before End clears the state, and End runs even when the drop is refused.
  bool dropped = running_ && controller && controller->Drop();
  End();
  return dropped;
}

void HostDrag::Cancel() {
  // The destructor also calls this, so it must do nothing after a finished drag.
  if (!running_) return;
  if (IDragDropController* controller = Controller()) controller->CancelDrag();
  End();
}

void HostDrag::End() {
  if (!running_) return;
  running_ = false;
  QApplication::restoreOverrideCursor();
  // The QPointer turns null if the widget was destroyed during the drag, and then there is nothing
  // to refresh.
  if (site_) dynamic_cast<DropSite*>(site_.data())->ShowDragFeedback();
  site_ = nullptr;
}

void HostDrag::ShowCursor() {
  if (IDragDropController* controller = Controller())
    QApplication::changeOverrideCursor(QCursor(ShapeOf(controller->GetTrackingCursorFeedback())));
}
