/*
 * Finds the panel's tree view by widget ID and reads its selection and rows. Each helper passes a
 * missing panel, widget or interface on as a null pointer or an empty list, so callers test only
 * the result. Sorting the selection walks the hierarchy adapter, not the rows on screen, so nodes
 * under closed parents are placed too.
 */
#include "ui/panel/LinksetsUIPanelTree.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/ITreeViewHierarchyAdapter.h"
#include "host/widgets/ITreeViewMgr.h"
#include "host/widgets/UIDNodeID.h"
#include "ui/resources/LinksetsUIID.h"

namespace {
IControlView* TreeView(IPanelControlData* panel) {
  return panel ? panel->FindWidget(kLinksetsUITreeViewWidgetID) : nullptr;
}
}  // namespace

InterfacePtr<ITreeViewController> LinksetsUITreeSelection(IPanelControlData* panel) {
  return InterfacePtr<ITreeViewController>(TreeView(panel), IID_ITREEVIEWCONTROLLER);
}

InterfacePtr<ITreeViewMgr> LinksetsUITreeRows(IPanelControlData* panel) {
  return InterfacePtr<ITreeViewMgr>(TreeView(panel), IID_ITREEVIEWMGR);
}

NodeIDList LinksetsUISelectedNodes(IPanelControlData* panel) {
  InterfacePtr<ITreeViewController> selection = LinksetsUITreeSelection(panel);
  return selection ? selection->GetSelectedItems() : NodeIDList();
}

NodeIDList LinksetsUISelectedNodesInTreeOrder(IPanelControlData* panel) {
  return LinksetsUIInTreeOrder(TreeView(panel), LinksetsUISelectedNodes(panel));
}

// With the tree root(A(a1, a2), B) and the selection {B, a2}, the walk visits root, A, a1, a2, B
// and returns {a2, B}. Fewer than two nodes need no walk and come back as they are.
NodeIDList LinksetsUIInTreeOrder(const IControlView* treeView, const NodeIDList& selected) {
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(treeView, UseDefaultIID());
  if (!adapter || selected.size() < 2) return selected;
  NodeIDList ordered;
  std::vector<bool> placed(selected.size(), false);
  auto place = [&](const NodeID& node) {
    for (std::size_t i = 0; i < selected.size(); ++i)
      if (!placed[i] && selected[i] == node) {
        placed[i] = true;
        ordered.push_back(node);
        return;
      }
  };
  // Depth first from the root, on a stack of its own (the tree may be deeper
  // than the call stack); a node the tree shows twice (a damaged file) is
  // walked once.
  std::unordered_set<UID> seen;
  // Each entry pairs a node with the index of its next child; -1 marks a node not visited yet, so
  // placing and the duplicate check happen once per entry. The walk ends early once every selected
  // node is placed.
  std::vector<std::pair<NodeID, int32>> stack{{adapter->GetRoot(), -1}};
  while (!stack.empty() && ordered.size() < selected.size()) {
    auto& [node, next] = stack.back();
    if (next < 0) {
      next = 0;
      const UIDNodeID* uidNode = UIDNodeID::From(node);
      if (uidNode && !seen.insert(uidNode->GetUID()).second) {
        stack.pop_back();
        continue;
      }
      place(node);
    }
    if (next >= adapter->CountChildren(node)) {
      stack.pop_back();
      continue;
    }
    // The child is fetched and the index advanced before the push, because growing the vector can
    // invalidate the references node and next.
    NodeID child = adapter->GetChildAt(node, next++);
    stack.emplace_back(std::move(child), -1);
  }
  for (std::size_t i = 0; i < selected.size(); ++i)
    if (!placed[i]) ordered.push_back(selected[i]);
  return ordered;
}
