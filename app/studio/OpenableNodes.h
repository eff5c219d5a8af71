// The nodes a tree view opens to show everything below one of its nodes: the
// node and every node below it that has children, each parent before its
// children (the order ITreeViewMgr::ExpandNodes wants), each node once, so a
// damaged tree whose nodes come round again ends.
#pragma once

#include "host/widgets/NodeID.h"

class ITreeViewHierarchyAdapter;

namespace OpenableNodes {
NodeIDList Below(const ITreeViewHierarchyAdapter& adapter, const NodeID& node);
}
