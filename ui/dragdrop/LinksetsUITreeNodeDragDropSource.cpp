/*
 * Starts a drag from a tree node and fills it with the tree's whole selection. WillDrag looks only
 * at the node pressed, while DoAddDragContent finds the panel and its tree view and collects the
 * selected nodes, so the two can see different nodes.
 */
#include "ui/dragdrop/LinksetsUITreeNodeDragDropSource.h"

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
#include "host/widgets/UIDNodeID.h"
#include "ui/dragdrop/LinksetsUIDragContent.h"
#include "ui/panel/LinksetsUIFrontDocument.h"
#include "ui/panel/LinksetsUIPanelTree.h"
#include "ui/resources/LinksetsUIID.h"

namespace {

constexpr int32 kTreeViewSearchDepth = 9999;

}  // namespace

// Only the pressed node's class is tested. A spread that is selected along with a pressed linkset
// therefore still travels in the list, and the drop on a linkset leaves it out.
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
  // Tree order, not the order of selection, decides the order of the UIDs and so which object
  // comes first; the tree-node target takes its reference spread from that first one. A node that
  // is not a UID node ends the list, keeping those before it.
  for (const NodeID& node : LinksetsUIInTreeOrder(treeView, selection->GetSelectedItems())) {
    const UIDNodeID* uidNode = UIDNodeID::From(node);
    if (!uidNode) break;
    dragged.Append(uidNode->GetUID());
  }
  return LinksetsUIAddDragContent(controller, kLinksetsUITreeNodeFlavor, dragged);
}
