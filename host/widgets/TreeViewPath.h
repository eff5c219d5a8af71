// The path to a node of a tree view's hierarchy, as a user's pointer would
// open it.
#pragma once

#include "host/widgets/ITreeViewHierarchyAdapter.h"
#include "host/widgets/NodeID.h"

namespace TreeViewPath {

// Fills `above` with the nodes above `node` up to the root's child, outermost
// first; false when the tree does not hold `node` (each parent must list the
// child, and a node met twice on the way up ends the climb).
bool PathTo(const ITreeViewHierarchyAdapter* adapter, const NodeID& node, NodeIDList* above);

}  // namespace TreeViewPath
