// The model of a tree view, implemented by the plug-in that owns the tree:
// the view asks it node by node and keeps no tree of its own. Every answer
// is read afresh; kInvalidNodeID and -1 mean "no such node".
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/widgets/NodeID.h"

class ITreeViewHierarchyAdapter : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ITREEVIEWHIERARCHYADAPTER;

  // The root; it is not shown, its children are the top level.
  virtual NodeID GetRoot() const = 0;
  virtual NodeID GetParentOf(const NodeID& node) const = 0;
  virtual int32 CountChildren(const NodeID& node) const = 0;
  // The view asks only for 0 <= n < CountChildren(node).
  virtual NodeID GetChildAt(const NodeID& node, int32 n) const = 0;
  virtual int32 IndexOfChild(const NodeID& parent, const NodeID& child) const = 0;
  // A node of the tree's node type, asked for without a context.
  virtual NodeID GetSampleNode() const = 0;
};
