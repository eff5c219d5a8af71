#include "ui/dragdrop/LinksetsUITreeNodeDragDropSource.h"

#include <set>

#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/db/UIDList.h"
#include "host/utils/UtilsBoss.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/IPanelUtils.h"
#include "host/widgets/ITreeNodeIDData.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/ITreeViewHierarchyAdapter.h"
#include "host/widgets/UIDNodeID.h"
#include "ui/dragdrop/LinksetsUIDragContent.h"
#include "ui/panel/LinksetsUIFrontDocument.h"
#include "ui/resources/LinksetsUIID.h"

namespace {

constexpr int32 kTreeViewSearchDepth = 9999;

// The nodes of the adapter's tree, depth first from the root; a node the tree
// shows twice (a damaged file) is walked once.
void WalkTree(const ITreeViewHierarchyAdapter* adapter, const NodeID& node, std::set<UID>* seen, NodeIDList* order) {
  if (const UIDNodeID* uidNode = UIDNodeID::From(node); uidNode && !seen->insert(uidNode->GetUID()).second) return;
  order->push_back(node);
  int32 count = adapter->CountChildren(node);
  for (int32 i = 0; i < count; ++i) WalkTree(adapter, adapter->GetChildAt(node, i), seen, order);
}

// `selected` in the order the tree shows them; nodes the tree no longer
// holds follow in selection order.
NodeIDList InTreeOrder(const IControlView* treeView, const NodeIDList& selected) {
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(treeView, UseDefaultIID());
  if (!adapter || selected.size() < 2) return selected;
  NodeIDList walk;
  std::set<UID> seen;
  WalkTree(adapter, adapter->GetRoot(), &seen, &walk);
  NodeIDList ordered, rest;
  for (const NodeID& node : walk)
    for (const NodeID& pick : selected)
      if (pick == node) {
        ordered.push_back(node);
        break;
      }
  for (const NodeID& pick : selected) {
    bool placed = false;
    for (const NodeID& node : ordered) placed = placed || node == pick;
    if (!placed) rest.push_back(pick);
  }
  ordered.insert(ordered.end(), rest.begin(), rest.end());
  return ordered;
}

}  // namespace

bool16 LinksetsUITreeNodeDragDropSource::WillDrag(const MouseEvent&) const {
  IDataBase* db = LinksetsUIFrontDataBase();
  if (!db) return kFalse;
  InterfacePtr<ITreeNodeIDData> nodeData(this, UseDefaultIID());
  const UIDNodeID* node = nodeData ? UIDNodeID::From(nodeData->Get()) : nullptr;
  if (!node) return kFalse;
  ClassID cls = db->GetClass(node->GetUID());
  return cls == kSpreadBoss || cls == kMasterPagesBoss ? kFalse : kTrue;
}

bool16 LinksetsUITreeNodeDragDropSource::DoAddDragContent(IDragDropController* controller) {
  IDataBase* db = LinksetsUIFrontDataBase();
  if (!db) return kFalse;
  InterfacePtr<IPanelUtils> panelUtils(UtilsBoss::QueryUtils<IPanelUtils>());
  InterfacePtr<IControlView> panel(panelUtils ? panelUtils->QueryPanelByWidgetID(kLinksetsUIPanelWidgetID) : nullptr);
  InterfacePtr<IPanelControlData> panelData(panel, UseDefaultIID());
  IControlView* treeView =
      panelData ? panelData->FindWidget(kLinksetsUITreeViewWidgetID, kTreeViewSearchDepth) : nullptr;
  InterfacePtr<ITreeViewController> selection(treeView, IID_ITREEVIEWCONTROLLER);
  if (!selection) return kFalse;

  UIDList dragged(db);
  for (const NodeID& node : InTreeOrder(treeView, selection->GetSelectedItems())) {
    const UIDNodeID* uidNode = UIDNodeID::From(node);
    if (!uidNode) break;
    dragged.Append(uidNode->GetUID());
  }
  return LinksetsUIAddDragContent(controller, kLinksetsUITreeNodeFlavor, dragged);
}
