/*
 * Turns the panel's Ungroup/Unlink button into a drop target for tree nodes. The accept test lets
 * the drag in by flavor and widget ID, the enter, within and leave calls handle the cursor and the
 * highlight, and the drop sorts the dragged UIDs into linksets to dissolve and entries to unlink,
 * each run as a model command. No state is kept between the calls, so the drop tests the button
 * again and reads the list afresh from the drag's handler.
 */
#include "ui/dragdrop/LinksetsUIRolloverIconDragDropTarget.h"

#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/dragdrop/IDataExchangeHandler.h"
#include "host/dragdrop/IDragDropController.h"
#include "host/session/ISession.h"
#include "host/widgets/IControlView.h"
#include "model/manager/ILinksetsManager.h"
#include "model/resources/LinksetsID.h"
#include "ui/dragdrop/LinksetsUIDraggedList.h"
#include "ui/resources/LinksetsUIID.h"
#include "ui/resources/LinksetsUIPlugIn.h"
#include "ui/tracking/LinksetsUIModelCommands.h"

namespace {

bool IsDeleteButton(const IPMUnknown* target) {
  InterfacePtr<IControlView> view(target, UseDefaultIID());
  return view && view->GetWidgetID() == kLinksetsUIDeleteButtonWidgetID;
}

}  // namespace

DragDrop::TargetResponse LinksetsUIRolloverIconDragDropTarget::CouldAcceptTypes(const DataObjectIterator& data,
                                                                                const IDragDropSource*,
                                                                                IDragDropController*) const {
  DragDrop::DataExchangeResponse response = data.FlavorExistsWithPriorityInAllObjects(kLinksetsUITreeNodeFlavor);
  if (!response.CanDo() || !IsDeleteButton(this)) return DragDrop::kWontAcceptTargetResponse;
  return DragDrop::TargetResponse(response);
}

void LinksetsUIRolloverIconDragDropTarget::DoDragEnter() {
  InterfacePtr<IDragDropController> controller(LinksetsUISession(), UseDefaultIID());
  if (controller) controller->SetTrackingCursorFeedback({kDropOnButtonCursorRsrcID, kInvalidPlugin, {}});
}

void LinksetsUIRolloverIconDragDropTarget::DoDragWithin(const PMPoint&) { SetRollOver(kTrue); }

void LinksetsUIRolloverIconDragDropTarget::DoDragLeave() { SetRollOver(kFalse); }

// Other widget classes that end up with this target are left alone: only the exact rollover button
// class has its state changed.
void LinksetsUIRolloverIconDragDropTarget::SetRollOver(bool16 over) {
  if (::GetClass(this) != kRollOverIconButtonWidgetBoss) return;
  InterfacePtr<IControlView> view(this, UseDefaultIID());
  if (!view) return;
  view->SetRollOverState(over);
  view->Invalidate();
}

ErrorCode LinksetsUIRolloverIconDragDropTarget::ProcessDragDropCommand(IDragDropController* controller,
                                                                       DragDrop::CommandType) {
  // The drag's data must be internalized under the tree-node flavor before the handler's list is
  // read.
  if (!controller || !controller->InternalizeDrag(kNoFlavor, kLinksetsUITreeNodeFlavor)) return kFailure;
  InterfacePtr<IDataExchangeHandler> handler(controller->QueryHandler(kLinksetsUITreeNodeFlavor));
  const UIDList* dragged = LinksetsUIDraggedList(handler);
  IDataBase* db = dragged ? dragged->GetDataBase() : nullptr;
  if (!db || !IsDeleteButton(this)) return kFailure;
  InterfacePtr<ILinksetsManager> manager = LinksetsUIModelCommands::DocumentManager(db);
  if (!manager) return kFailure;

  // A copy, because both passes walk it and the first command runs in between.
  const UIDList list = *dragged;
  UIDList toDrop(db);
  // Only top-level linksets are dissolved. A nested linkset has a parent, so it is left to the
  // unlink pass.
  for (UID entry : list.UIDs())
    if (manager->GetParentLinkset(entry) == kInvalidUID && db->GetClass(entry) == kLinksetBoss) toDrop.Append(entry);
  bool changed = false;
  if (!toDrop.IsEmpty()) {
    // A failed ungroup ends the drop here, before anything is unlinked.
    if (LinksetsUIModelCommands::Run(kLinksetsDropGroupCmdBoss, toDrop) != kSuccess) return kFailure;
    changed = true;
  }
  // Read after the drop: members of a dissolved linkset are free now, and an
  // unlink list naming them would end its walk before the entries after them.
  UIDList toUnlink(db);
  // Dissolved linksets may no longer have a valid UID, so that is tested before the manager is
  // asked. Example: with top-level linkset L and its member m both dragged, the first pass
  // dissolves L; here L is gone or has no parent, and m is free, so neither is unlinked.
  for (UID entry : list.UIDs())
    if (db->IsValidUID(entry) && manager->GetParentLinkset(entry) != kInvalidUID) toUnlink.Append(entry);
  if (!toUnlink.IsEmpty() && LinksetsUIModelCommands::Run(kLinksetsUnlinkFromGroupCmdBoss, toUnlink) == kSuccess)
    changed = true;
  // Success only when something was dissolved or unlinked.
  return changed ? kSuccess : kFailure;
}
