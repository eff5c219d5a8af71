/*
 * Writes out a tree view's rows as text straight from its adapter and compares that with the text
 * the view itself reports. ShownText walks down from the adapter's root and goes below a node only
 * where the view has it expanded; Difference splits both texts into lines and names the first row
 * at which they part. Nothing is kept between calls.
 */
#include "tests/support/FreshRows.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/ITreeViewHierarchyAdapter.h"
#include "host/widgets/ITreeViewMgr.h"
#include "host/widgets/TreeViewRendering.h"

namespace {

// The rows below `node` at `level`; a node met again on its own path (a
// damaged tree) is shown without its children, as the view shows it.
void AddRows(IControlView* treeView, ITreeViewHierarchyAdapter* adapter, ITreeViewMgr* rows, const NodeID& node,
             int32 level, std::vector<NodeID>* path, std::string* text) {
  const int32 count = adapter->CountChildren(node);
  for (int32 i = 0; i < count; ++i) {
    const NodeID child = adapter->GetChildAt(node, i);
    if (!child.IsValid()) continue;
    const TreeNodeView view = TreeViewRendering::DescribeNode(treeView, child);
    const bool expanded = rows->IsNodeExpanded(child);
    text->append(static_cast<std::size_t>(level) * 2, ' ');
    *text += view.expanderShown ? (expanded ? "- " : "+ ") : "  ";
    *text += view.label + "\n";
    // The node's own line is already written here, so a node repeated on its path still shows as a
    // row but is not entered, which ends the recursion on a cyclic tree.
    if (!expanded || std::find(path->begin(), path->end(), child) != path->end()) continue;
    path->push_back(child);
    AddRows(treeView, adapter, rows, child, level + 1, path, text);
    path->pop_back();
  }
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

std::string FreshRows::ShownText(IControlView* treeView) {
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(treeView, UseDefaultIID());
  InterfacePtr<ITreeViewMgr> rows(treeView, UseDefaultIID());
  std::string text;
  if (!adapter || !rows) return text;
  std::vector<NodeID> path;
  AddRows(treeView, adapter, rows, adapter->GetRoot(), 0, &path, &text);
  return text;
}

std::string FreshRows::Difference(IControlView* treeView) {
  const std::string shown = TreeViewRendering::ShownText(treeView), fresh = ShownText(treeView);
  if (shown == fresh) return "";
  const std::vector<std::string> a = Lines(shown), b = Lines(fresh);
  // After the common rows, row can equal the length of the shorter text, and at then answers "no
  // row": 3 shown rows against the same 3 and one more give row 3.
  std::size_t row = 0;
  while (row < a.size() && row < b.size() && a[row] == b[row]) ++row;
  auto at = [](const std::vector<std::string>& lines, std::size_t i) {
    return i < lines.size() ? "\"" + lines[i] + "\"" : std::string("no row");
  };
  return "row " + std::to_string(row) + " of " + std::to_string(a.size()) + " shows " + at(a, row) +
         ", a fresh read of " + std::to_string(b.size()) + " rows gives " + at(b, row);
}
