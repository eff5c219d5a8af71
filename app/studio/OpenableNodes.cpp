#include "app/studio/OpenableNodes.h"

#include <unordered_set>

#include "host/widgets/ITreeViewHierarchyAdapter.h"

NodeIDList OpenableNodes::Below(const ITreeViewHierarchyAdapter& adapter, const NodeID& node) {
  NodeIDList openable;
  std::unordered_set<NodeID, NodeIDHash> met;
  // Depth first with a stack of its own: a tree may be deeper than the
  // call stack goes.
  NodeIDList pending{node};
  while (!pending.empty()) {
    NodeID next = std::move(pending.back());
    pending.pop_back();
    const int32 count = next.IsValid() ? adapter.CountChildren(next) : 0;
    if (count == 0 || !met.insert(next).second) continue;
    openable.push_back(next);
    for (int32 i = count - 1; i >= 0; --i) pending.push_back(adapter.GetChildAt(next, i));
  }
  return openable;
}
