/*
 * Climbs from a node towards the root by the adapter's parent links, has each parent confirm that
 * it lists the child, and returns the nodes in between in top-down order.
 */
#include "host/widgets/TreeViewPath.h"

#include <algorithm>
#include <unordered_set>

#include "host/widgets/UIDNodeID.h"

bool TreeViewPath::PathTo(const ITreeViewHierarchyAdapter* adapter, const NodeID& node, NodeIDList* above) {
  std::unordered_set<UID> met;
  for (NodeID child = node;;) {
    const UIDNodeID* uidNode = UIDNodeID::From(child);
    if (!uidNode || !met.insert(uidNode->GetUID()).second) return false;
    NodeID parent = adapter->GetParentOf(child);
    if (!parent.IsValid()) return false;
    bool listed = false;
    for (int32 i = 0, n = adapter->CountChildren(parent); i < n && !listed; ++i)
      listed = adapter->GetChildAt(parent, i) == child;
    if (!listed) return false;
    if (parent == adapter->GetRoot()) break;
    // The root is tested for before this push, so a direct child of the root adds nothing.
    above->push_back(parent);
    child = parent;
  }
  std::reverse(above->begin(), above->end());
  return true;
}
