/*
 * Decides what may be dropped on a tree node and carries the drop out. The accept test settles the
 * flavor, stores it in gDropFlavor and checks that everything dragged lies on the target's spread;
 * the drop reads that flavor again, so it depends on an accept test having run for the same drag.
 * By the target's class and the flavor it then goes to one of three helpers, which link or unlink
 * through model commands and answer whether anything changed. The commands share one sequence,
 * which the drop opens after its checks and closes on its only way out.
 */
#include "ui/dragdrop/LinksetsUITreeNodeDragDropTarget.h"

#include "host/alerts/CAlert.h"
#include "host/command/CmdUtils.h"
#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IUIDData.h"
#include "host/db/IDataBase.h"
#include "host/dragdrop/IDataExchangeHandler.h"
#include "host/dragdrop/IDragDropController.h"
#include "host/layout/IHierarchy.h"
#include "host/session/ISession.h"
#include "host/widgets/ITreeNodeIDData.h"
#include "host/widgets/UIDNodeID.h"
#include "model/manager/ILinksetsManager.h"
#include "model/resources/LinksetsID.h"
#include "model/resources/LinksetsStringKeys.h"
#include "ui/dragdrop/LinksetsUIDraggedList.h"
#include "ui/panel/LinksetsUIFrontDocument.h"
#include "ui/resources/LinksetsUIID.h"
#include "ui/resources/LinksetsUIPlugIn.h"
#include "ui/resources/LinksetsUIStringKeys.h"
#include "ui/tracking/LinksetsUIModelCommands.h"
#include "ui/tracking/LinksetsUIOneSpread.h"

namespace {

// The flavor the last accept test of any tree-node target settled on.
PMFlavor gDropFlavor = kLinksetsUITreeNodeFlavor;

bool IsSpread(ClassID cls) { return cls == kSpreadBoss || cls == kMasterPagesBoss; }

// True when the item's direct parent in the page hierarchy is a host group. Linksets are ruled out
// first, so their hierarchy is never asked.
bool InsideHostGroup(IDataBase* db, UID item) {
  if (db->GetClass(item) == kLinksetBoss) return false;
  InterfacePtr<IHierarchy> hierarchy(db, item, UseDefaultIID());
  return hierarchy && db->GetClass(hierarchy->GetParentUID()) == kGroupItemBoss;
}

// The UID of the tree node this widget shows, or kInvalidUID when it has no node data or the node
// is not a UID node; callers treat that as no target.
UID NodeUID(const IPMUnknown* widget) {
  InterfacePtr<ITreeNodeIDData> nodeData(widget, UseDefaultIID());
  const UIDNodeID* node = nodeData ? UIDNodeID::From(nodeData->Get()) : nullptr;
  return node ? node->GetUID() : kInvalidUID;
}

// Tree nodes dropped on linkset `target`; whether they were linked.
bool DropNodesOnLinkset(ILinksetsManager* manager, const UIDList& dragged, const UIDRef& target) {
  // Works in two rounds: the first only tests and may refuse, the second runs commands. A refusal
  // thus leaves the document as it was, even when a later entry causes it.
  IDataBase* db = dragged.GetDataBase();
  UIDList working(db);
  for (int32 i = 0; i < dragged.Length(); ++i)
    if (!IsSpread(db->GetClass(dragged[i]))) working.Append(dragged[i]);

  for (int32 i = 0; i < working.Length(); ++i) {
    UID linkset = working[i];
    // A group member that is itself an entry of a linkset passes, since it is linked on its own
    // and can be moved on its own; only one without a parent linkset is refused.
    if (InsideHostGroup(db, linkset) && manager->GetParentLinkset(linkset) == kInvalidUID) {
      // The rule every way of linking keeps: a host group's member goes
      // with its group.
      CAlert::WarningAlert(PMString(kLinksetsItemInGroupAlertKey));
      return false;
    }
    // The tests below are about linksets containing linksets, so other items skip them.
    if (db->GetClass(linkset) != kLinksetBoss) continue;
    // A linkset can't go into itself, nor where the manager finds the two already related this way
    // round; linking it would close a loop of linksets.
    if (linkset == target.GetUID() || manager->IsInLinkset(linkset, target.GetUID())) {
      CAlert::WarningAlert(PMString(kLinksetsUIParentCantMovedAlertKey));
      return false;
    }
    // The same question with the two swapped: this refuses the whole drop too, but without an
    // alert.
    if (manager->IsInLinkset(target.GetUID(), linkset)) return false;
  }

  // Entries are taken out of their old linkset before they go into the new one; top-level linksets
  // have none to leave. Example: for top-level linkset A and an item b nested in C, only b is
  // unlinked, then both A and b are linked to the target.
  UIDList toUnlink(db);
  for (int32 i = 0; i < working.Length(); ++i) {
    bool topLevelLinkset =
        db->GetClass(working[i]) == kLinksetBoss && manager->GetParentLinkset(working[i]) == kInvalidUID;
    if (!topLevelLinkset) toUnlink.Append(working[i]);
  }
  if (!toUnlink.IsEmpty() && LinksetsUIModelCommands::Run(kLinksetsUnlinkFromGroupCmdBoss, toUnlink) != kSuccess)
    return false;
  // An empty list, as when only spreads were dragged, counts as not linked and runs no command.
  return !working.IsEmpty() && LinksetsUIModelCommands::Run(kLinksetsLinkToGroupCmdBoss, working, target) == kSuccess;
}

// Layout page items dropped on linkset `target`, after the manager's checks;
// whether they were linked.
bool DropPageItemsOnLinkset(ILinksetsManager* manager, const UIDList& dragged, const UIDRef& target) {
  // The manager gets a copy that it can change, and it may leave nothing to link, so the list is
  // tested for being empty after the call.
  UIDList items = dragged;
  return manager->PrepareItemsForLinkset(&items, target) && !items.IsEmpty() &&
         LinksetsUIModelCommands::Run(kLinksetsLinkToGroupCmdBoss, items, target) == kSuccess;
}

// Tree nodes dropped on a spread node: what is nested becomes top-level;
// whether anything was.
bool DropNodesOnSpread(ILinksetsManager* manager, const UIDList& dragged) {
  // Entries without a parent linkset are already top-level and are passed over; if all are, no
  // command runs and the drop reports that nothing changed.
  UIDList toUnlink(dragged.GetDataBase());
  for (int32 i = 0; i < dragged.Length(); ++i)
    if (manager->GetParentLinkset(dragged[i]) != kInvalidUID) toUnlink.Append(dragged[i]);
  return !toUnlink.IsEmpty() && LinksetsUIModelCommands::Run(kLinksetsUnlinkFromGroupCmdBoss, toUnlink) == kSuccess;
}

}  // namespace

DragDrop::TargetResponse LinksetsUITreeNodeDragDropTarget::CouldAcceptTypes(const DataObjectIterator& data,
                                                                            const IDragDropSource*,
                                                                            IDragDropController* controller) const {
  // Flavors are tried in the order layout items, tree nodes, then the host's page items. The
  // choice is stored even when a later test refuses the drag.
  gDropFlavor = data.FlavorExistsWithPriorityInAllObjects(kLinksetsUISplineFlavor).CanDo() ? kLinksetsUISplineFlavor
                                                                                           : kLinksetsUITreeNodeFlavor;
  DragDrop::DataExchangeResponse response = data.FlavorExistsWithPriorityInAllObjects(gDropFlavor);
  if (!response.CanDo()) {
    gDropFlavor = kPageItemFlavor;
    response = data.FlavorExistsWithPriorityInAllObjects(gDropFlavor);
    if (!response.CanDo()) return DragDrop::kWontAcceptTargetResponse;
  }

  InterfacePtr<IDataExchangeHandler> handler(controller ? controller->QueryHandler(gDropFlavor) : nullptr);
  const UIDList* dragged = LinksetsUIDraggedList(handler);
  IDataBase* db = LinksetsUIFrontDataBase();
  if (!dragged || dragged->IsEmpty() || !db) return DragDrop::kWontAcceptTargetResponse;

  // The first object's spread is the reference for the drag. It must be known, because the
  // comparison at the end relies on it being a valid UID.
  UID dragSpread = LinksetsUIOneSpread::SpreadOf(db, dragged->At(0));
  UID node = NodeUID(this);
  if (dragSpread == kInvalidUID || node == kInvalidUID) return DragDrop::kWontAcceptTargetResponse;

  // Stays kInvalidUID for every target that can't take the drag, and so can't equal dragSpread
  // below. Example: a page item dragged over its own spread's node leaves it unset and is refused,
  // while a linkset dragged there sets it to that node and can pass.
  UID targetSpread = kInvalidUID;
  ClassID nodeClass = db->GetClass(node);
  if (IsSpread(nodeClass)) {
    // A spread node takes only tree drags made up wholly of linksets; one other entry refuses them
    // all.
    bool allLinksets = gDropFlavor == kLinksetsUITreeNodeFlavor;
    for (int32 i = 0; allLinksets && i < dragged->Length(); ++i)
      allLinksets = db->GetClass(dragged->At(i)) == kLinksetBoss;
    if (allLinksets) targetSpread = node;
  } else if (nodeClass == kLinksetBoss) {
    // A linkset node stands for the spread it lies on, so a drag from another spread is refused
    // here too.
    targetSpread = LinksetsUIOneSpread::SpreadOf(db, node);
  }
  // Everything dragged must lie on the target's spread, not only the first.
  return targetSpread == dragSpread && LinksetsUIOneSpread::AllOn(*dragged, dragSpread)
             ? DragDrop::TargetResponse(response)
             : DragDrop::kWontAcceptTargetResponse;
}

void LinksetsUITreeNodeDragDropTarget::DoDragEnter() {
  InterfacePtr<IDragDropController> controller(LinksetsUISession(), UseDefaultIID());
  if (controller) controller->SetTrackingCursorFeedback({kDropIntoCursorRsrcID, kInvalidPlugin, {}});
}

ErrorCode LinksetsUITreeNodeDragDropTarget::ProcessDragDropCommand(IDragDropController* controller,
                                                                   DragDrop::CommandType) {
  // Each check that can fail comes before the sequence is begun, so an early return never leaves
  // one open.
  if (!controller || !controller->InternalizeDrag(gDropFlavor, gDropFlavor)) return kFailure;
  InterfacePtr<IDataExchangeHandler> handler(controller->QueryHandler(gDropFlavor));
  const UIDList* dragged = LinksetsUIDraggedList(handler);
  IDataBase* db = dragged ? dragged->GetDataBase() : nullptr;
  UID target = NodeUID(this);
  InterfacePtr<ILinksetsManager> manager = LinksetsUIModelCommands::DocumentManager(db);
  if (!manager || target == kInvalidUID) return kFailure;

  // The handler owns the list; the commands below may run observers that
  // end nothing of the drag, but a copy keeps the drop independent of it.
  const UIDList list = *dragged;
  const UIDRef targetRef(db, target);
  ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
  if (sequence) sequence->SetName(PMString(kLinksetsUIMoveLinksetItemCmdKey).Translated());
  ClassID targetClass = db->GetClass(target);
  bool changed = false;
  // Page items over a spread node match none of the branches, so such a drop changes nothing.
  if (targetClass == kLinksetBoss && gDropFlavor == kLinksetsUITreeNodeFlavor)
    changed = DropNodesOnLinkset(manager, list, targetRef);
  else if (targetClass == kLinksetBoss)
    changed = DropPageItemsOnLinkset(manager, list, targetRef);
  else if (IsSpread(targetClass) && gDropFlavor == kLinksetsUITreeNodeFlavor)
    changed = DropNodesOnSpread(manager, list);
  // Reached whatever the helpers answered, as they report failure by their result and never leave
  // this function.
  CmdUtils::EndCommandSequence(sequence);
  // A drop that changed nothing is not reported as done.
  return changed ? kSuccess : kFailure;
}
