// What a tree view shows, read from the node widgets its widget manager made
// and filled (labels, expanders, fonts), for scripts, tests and front ends.
// A node's label is the text of the first text widget inside its node
// widget; its expander is the widget kTreeNodeExpanderWidgetID.
#pragma once

#include <string>
#include <vector>

#include "host/core/IDs.h"
#include "host/widgets/NodeID.h"

class IControlView;

struct TreeNodeView {
  NodeID node;
  WidgetID widgetType;  // the node widget's widget ID
  std::string label;
  bool expanderShown = false;
  bool expanded = false;
  int32 fontID = 0;
  int32 hiliteFontID = 0;
  std::vector<TreeNodeView> children;
};

namespace TreeViewRendering {
// The node as the tree view's widget manager shows it, read from a widget
// made and filled for the purpose (children not included).
TreeNodeView DescribeNode(IControlView* treeView, const NodeID& node);
// A shown row as its node widget shows it, read from that widget (none is
// made): what DescribeNode answers for the row's node when the row is
// filled as the tree last read it. Without that row, an empty view.
TreeNodeView DescribeRow(IControlView* treeView, int32 row);
// The whole tree as it would show fully expanded: every node below the root,
// in adapter order, at any depth. A node that repeats one of its ancestors
// (a damaged tree) is shown without children.
std::vector<TreeNodeView> FullTree(IControlView* treeView);
// The shown rows, one a line: two spaces per level, "- " for an open node
// with children, "+ " for a closed one, two spaces for a leaf, then the label.
std::string ShownText(IControlView* treeView);
// Any widget and the widgets inside it as JSON: class, widget ID, frame,
// visibility, enabled state, text, tip and children.
std::string WidgetJSON(IControlView* widget);
}  // namespace TreeViewRendering
