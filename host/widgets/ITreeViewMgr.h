// The rows a tree view shows: the top level of its adapter's tree and the
// children of every expanded node, each row a node widget made and filled by
// the tree's widget manager.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/widgets/NodeID.h"

class IControlView;

class ITreeViewMgr : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ITREEVIEWMGR;

  // Re-reads the whole tree from the adapter, every time it is called. A row
  // whose node is shown again with a widget of the same type keeps its
  // widget, filled again; other rows get new widgets. Expanded nodes stay
  // expanded where they are still in the tree. With `keepSelection` 1,
  // selected nodes still in the tree stay selected; with 0 the selection is
  // cleared. A selection that changes is broadcast.
  virtual void ChangeRoot(bool16 keepSelection) = 0;
  // How often the tree was re-read, for front ends that redraw on it.
  virtual int32 GetChangeRootCount() const = 0;

  // Expanding shows the node's children (after showing the path to the node,
  // when it was hidden); collapsing hides them. Both read only the subtree
  // they show or hide; the rest of the rows stay as the last read left them.
  virtual void ExpandNode(const NodeID& node) = 0;
  // Expands in turn, as ExpandNode does, each of `nodes` that is not expanded
  // when its turn comes, and puts the rows in place once at the end: the
  // rows, widgets and expanded nodes are those of the calls one by one.
  virtual void ExpandNodes(const NodeIDList& nodes) = 0;
  virtual void CollapseNode(const NodeID& node) = 0;
  // Collapses in turn, as CollapseNode does, each of `nodes` that is
  // expanded when its turn comes, and puts the rows in place once at the
  // end: the rows, widgets and expanded nodes are those of the calls one by
  // one.
  virtual void CollapseNodes(const NodeIDList& nodes) = 0;
  virtual bool16 IsNodeExpanded(const NodeID& node) const = 0;
  // Fills the node's row widget again (after its name changed).
  virtual void NodeChanged(const NodeID& node) = 0;

  // The shown rows, top to bottom: each row's node, depth (0: top level) and
  // widget (borrowed). A damaged tree may show one node in several rows.
  virtual int32 GetRowCount() const = 0;
  virtual NodeID GetRowNode(int32 row) const = 0;
  virtual int32 GetRowLevel(int32 row) const = 0;
  virtual IControlView* GetRowWidget(int32 row) const = 0;
  // Whether the row's node is expanded (IsNodeExpanded of GetRowNode), for
  // callers that read every row; false outside 0..GetRowCount()-1.
  virtual bool16 IsRowExpanded(int32 row) const = 0;
  // The widget of the first row showing `node` (borrowed), or nullptr.
  virtual IControlView* GetNodeWidget(const NodeID& node) const = 0;

  // How many parents the adapter gives `node` below the root, at any depth
  // (0 for the top level and for a node without a parent; for parents that
  // form a cycle, the different ones met before the cycle comes round). The
  // widget manager's indent is this depth times its level indent. While the
  // tree view reads rows, each node's depth is asked of the adapter once.
  virtual int32 GetNodeDepth(const NodeID& node) const = 0;

  // Between these (the calls nest) the tree is taken not to change: each
  // node's depth, and whether it is in the tree, is asked of the adapter
  // once. For callers that fill many node widgets in one go (the whole tree
  // for a script); the tree view's own gestures read the same way.
  virtual void BeginReading() = 0;
  virtual void EndReading() = 0;
};
