/*
 * Runs the accept test on the target first and then on the registered flavor helpers, and
 * remembers the helper that accepted so that the drop goes to it. A new accept test or a leave
 * forgets that helper.
 */
#include "host/dragdrop/CDragDropTarget.h"

#include "host/session/Session.h"

DragDrop::TargetResponse CDragDropTarget::HandleCouldAcceptTypes(const DataObjectIterator& data,
                                                                 const IDragDropSource* source,
                                                                 IDragDropController* controller) {
  helper_.reset();
  DragDrop::TargetResponse own = CouldAcceptTypes(data, source, controller);
  if (own.CanDo()) return own;
  Session* session = Session::Current();
  if (!session) return own;
  for (IPMUnknown* provider : session->Services().Providers(kDragDropTargetFlavorHelperService)) {
    InterfacePtr<IDragDropTargetFlavorHelper> helper(provider, UseDefaultIID());
    if (!helper) continue;
    DragDrop::TargetResponse response = helper->CouldAcceptTypes(this, data, source, controller);
    if (response.CanDo()) {
      helper_ = helper;
      return response;
    }
  }
  return own;
}

ErrorCode CDragDropTarget::HandleProcessDragDropCommand(IDragDropController* controller, DragDrop::CommandType type) {
  if (helper_) {
    // Taking the helper out of the member ends its part after one drop and keeps it alive during
    // the call, even if a leave comes meanwhile.
    InterfacePtr<IDragDropTargetFlavorHelper> helper = std::move(helper_);
    return helper->ProcessDragDropCommand(this, controller, type);
  }
  return ProcessDragDropCommand(controller, type);
}

void CDragDropTarget::HandleDoDragLeave() {
  helper_.reset();
  DoDragLeave();
}
