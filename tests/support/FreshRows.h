// The rows a tree view shows, read afresh from its adapter: the tree opened
// where the view has nodes expanded, each node described by a widget made
// and filled for the purpose. The view keeps its rows and their widgets from
// read to read and mends them piecemeal as the document changes; rows that
// differ from a fresh read kept something stale (a node, an order, a depth,
// a label or an expander). Shared by the random-gesture test and the
// gesture fuzzer, so free of GoogleTest.
#pragma once

#include <string>

class IControlView;

namespace FreshRows {
// The fresh rows in the form of TreeViewRendering::ShownText.
std::string ShownText(IControlView* treeView);
// "" when the view shows the fresh rows; otherwise the first row that
// differs, as the view shows it and as a fresh read gives it.
std::string Difference(IControlView* treeView);
}  // namespace FreshRows
