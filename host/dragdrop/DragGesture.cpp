/*
 * Plays a whole pointer drag in one call against the session's controller and finds the drag
 * source for a press on a page item. The controller holds the state of the drag, and Result only
 * records what it answered at each stage.
 */
#include "host/dragdrop/DragGesture.h"

#include "host/core/InterfacePtr.h"
#include "host/dragdrop/IDragDropController.h"
#include "host/dragdrop/IDragDropSource.h"
#include "host/selection/ILayoutView.h"
#include "host/session/ISession.h"
#include "host/session/Session.h"
#include "host/utils/ILayoutUtils.h"
#include "host/utils/UtilsBoss.h"

namespace DragGesture {

Result Drag(IDragDropSource* source, const PMPoint& pressAt, const std::vector<Step>& path) {
  Result result;
  InterfacePtr<IDragDropController> controller(Session::Get().SessionInterface(), UseDefaultIID());
  if (!controller || !controller->StartDrag(source, MouseEvent(MouseEvent::kLButtonDn, pressAt))) return result;
  result.started = kTrue;
  // Each step overwrites the answer, so only the last target counts: accepted by the first and
  // refused by the second gives kFalse. An empty path leaves kFalse.
  for (const Step& step : path) result.accepted = controller->MoveOver(step.target, step.where).CanDo();
  // Read before Drop, which ends the drag.
  result.cursor = controller->GetTrackingCursorFeedback();
  result.dropped = controller->Drop(&result.dropResult);
  return result;
}

IDragDropSource* QueryPageItemSource(const UIDRef& item, bool hostOwn) {
  if (!hostOwn && item.GetDataBase()) {
    InterfacePtr<IDragDropSource> own(item, UseDefaultIID());
    // forget hands the reference to the caller instead of releasing it here.
    if (own) return own.forget();
  }
  InterfacePtr<ILayoutUtils> layout(UtilsBoss::QueryUtils<ILayoutUtils>());
  InterfacePtr<ILayoutView> view(layout ? layout->QueryFrontLayoutView() : nullptr);
  InterfacePtr<IDragDropSource> viewSource(view, UseDefaultIID());
  return viewSource.forget();
}

}  // namespace DragGesture
