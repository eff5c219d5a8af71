// Helpers the panel's observers share: the panel's tree view and what it
// holds.
#pragma once

#include "host/core/InterfacePtr.h"
#include "host/widgets/NodeID.h"

class IControlView;
class IPanelControlData;
class ITreeViewController;
class ITreeViewMgr;

// The tree view's selection and rows, found in `panel`; null when missing.
InterfacePtr<ITreeViewController> LinksetsUITreeSelection(IPanelControlData* panel);
InterfacePtr<ITreeViewMgr> LinksetsUITreeRows(IPanelControlData* panel);
// The selected nodes, in selection order; empty without a tree view.
NodeIDList LinksetsUISelectedNodes(IPanelControlData* panel);
// The selected nodes in the order the tree shows them; empty without a tree view.
NodeIDList LinksetsUISelectedNodesInTreeOrder(IPanelControlData* panel);
// `selected` in the order the tree of `treeView` holds them, depth first;
// nodes the tree no longer holds follow in selection order.
NodeIDList LinksetsUIInTreeOrder(const IControlView* treeView, const NodeIDList& selected);
