/*
 * Reads what a tree view's widgets show into plain values: node records, indented text and JSON.
 * Read is the common reader of one node: DescribeNode hands it a widget created and filled for the
 * call, DescribeRow the widget a shown row has. FullTree brackets Walk with BeginReading and
 * EndReading, and Walk takes the nodes from the hierarchy adapter and describes each valid one
 * with DescribeNode. ShownText goes over the current rows instead, so it covers only what is
 * expanded. JSON needs no tree view and follows child widgets from the given one.
 */
#include "host/widgets/TreeViewRendering.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "host/core/HostObject.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/ITextControlData.h"
#include "host/widgets/ITipTextData.h"
#include "host/widgets/ITreeViewHierarchyAdapter.h"
#include "host/widgets/ITreeViewMgr.h"
#include "host/widgets/ITreeViewWidgetMgr.h"
#include "host/widgets/IUIFontSpec.h"
#include "host/widgets/StagedWidgetLoading.h"
#include "host/widgets/UIDNodeID.h"

namespace {

// Widgets nested inside one widget (a node widget's parts, a panel's
// widgets) end here; the rows of a tree view are its direct children at any
// tree depth.
constexpr int32 kMaxWidgetNesting = 256;

// The levels of widgets in each row a rendering loads ahead of reading it (a
// node widget, its parts, and theirs).
constexpr int32 kLevelsLoaded = 3;

// The first text widget at or below `widget`, depth first.
// (The walks over the rows only read: they borrow the interfaces they ask
// for, leaving the widgets' reference counts, and so their memory, as it is.)
IControlView* FirstText(IControlView* widget, int depth) {
  // The top widget has depth 0, so one at depth 256 is still examined and anything below it counts
  // as having no text.
  if (!widget || depth > kMaxWidgetNesting) return nullptr;
  if (BorrowInterface<ITextControlData>(widget)) return widget;
  IPanelControlData* children = BorrowInterface<IPanelControlData>(widget);
  for (int32 i = 0; children && i < children->Length(); ++i)
    if (IControlView* found = FirstText(children->GetWidget(i), depth + 1)) return found;
  return nullptr;
}

// A widget without children, one without an expander and one whose expander is hidden all answer
// false.
bool ExpanderShown(IControlView* nodeWidget) {
  IPanelControlData* children = BorrowInterface<IPanelControlData>(nodeWidget);
  IControlView* expander = children ? children->FindWidget(kTreeNodeExpanderWidgetID) : nullptr;
  return expander && expander->IsVisible();
}

// Without a widget the view still carries the node and its expanded state, the rest keeping its
// defaults. The children are left empty here; Walk adds them.
TreeNodeView Read(IControlView* nodeWidget, const NodeID& node, ITreeViewMgr* rows) {
  TreeNodeView view;
  view.node = node;
  view.expanded = rows && rows->IsNodeExpanded(node);
  if (!nodeWidget) return view;
  view.widgetType = nodeWidget->GetWidgetID();
  if (IControlView* text = FirstText(nodeWidget, 0)) {
    // FirstText answers only widgets that have ITextControlData, so this pointer needs no check;
    // the font interface below is optional and leaves both IDs 0 when absent.
    view.label = InterfacePtr<ITextControlData>(text, UseDefaultIID())->GetString().GetUTF8();
    if (InterfacePtr<IUIFontSpec> fonts(text, UseDefaultIID()); fonts) {
      view.fontID = fonts->GetFontID();
      view.hiliteFontID = fonts->GetHiliteFontID();
    }
  }
  view.expanderShown = ExpanderShown(nodeWidget);
  return view;
}

// A node met again on its own path (a cycle in a damaged document) is shown
// once more, without children.
bool OnPath(const std::unordered_set<UID>& uids, const NodeIDList& others, const NodeID& node) {
  if (const UIDNodeID* uidNode = UIDNodeID::From(node)) return uids.count(uidNode->GetUID()) > 0;
  return std::find(others.begin(), others.end(), node) != others.end();
}

// The adapter's tree below `root`, at any depth: the walk keeps its own
// stack, and the path it is on in a set.
std::vector<TreeNodeView> Walk(IControlView* treeView, ITreeViewHierarchyAdapter* adapter, const NodeID& root) {
  // One level of the walk: `next` is the index of the child to visit, `count` the number of
  // children, asked once when the node is entered.
  struct Frame {
    NodeID node;
    TreeNodeView view;  // unused for the root
    int32 next = 0;
    int32 count = 0;
  };
  std::vector<TreeNodeView> tree;
  std::unordered_set<UID> pathUIDs;
  NodeIDList pathOthers;
  auto enter = [&](const NodeID& node, bool add) {
    if (!add) return;
    if (const UIDNodeID* uidNode = UIDNodeID::From(node))
      pathUIDs.insert(uidNode->GetUID());
    else
      pathOthers.push_back(node);
  };
  // Nodes finish in the reverse order of entering, so the last of pathOthers is the one to drop.
  // OnPath turns repeats away before they enter, so erasing a UID cannot remove an ancestor's
  // entry.
  auto leave = [&](const NodeID& node) {
    if (const UIDNodeID* uidNode = UIDNodeID::From(node))
      pathUIDs.erase(uidNode->GetUID());
    else if (!pathOthers.empty())
      pathOthers.pop_back();
  };
  std::vector<Frame> stack;
  stack.push_back({root, {}, 0, adapter->CountChildren(root)});
  while (!stack.empty()) {
    const std::size_t top = stack.size() - 1;
    if (stack[top].next >= stack[top].count) {
      // A node joins its parent only once its own children are complete. With A below the root and
      // B below A, B goes into A's children first; then only the root's frame is left and A goes
      // into `tree`.
      Frame done = std::move(stack[top]);
      stack.pop_back();
      if (stack.empty()) break;
      leave(done.node);
      (stack.size() == 1 ? tree : stack.back().view.children).push_back(std::move(done.view));
      continue;
    }
    NodeID child = adapter->GetChildAt(stack[top].node, stack[top].next++);
    // `next` has already moved on, so an invalid child is passed over and the walk goes on with
    // its sibling.
    if (!child.IsValid()) continue;
    TreeNodeView view = TreeViewRendering::DescribeNode(treeView, child);
    if (OnPath(pathUIDs, pathOthers, child)) {
      (stack.size() == 1 ? tree : stack[top].view.children).push_back(std::move(view));
      continue;
    }
    enter(child, true);
    // Counted ahead of the push because braces are evaluated left to right: a count asked for
    // inside them would read `child` after it was moved from.
    const int32 count = adapter->CountChildren(child);
    stack.push_back({std::move(child), std::move(view), 0, count});
  }
  return tree;
}

std::string Escape(const std::string& text) {
  std::string out;
  // The cast below matters where char is signed: bytes of 0x80 and up would be negative and be
  // taken for control characters. As it is they pass unchanged, which keeps UTF-8 text whole.
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", c);
      out += code;
    } else {
      out += c;
    }
  }
  return out;
}

// %g keeps six significant digits: 12.50 gives 12.5, but 1234567 gives 1.23457e+06.
std::string Number(PMReal value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Appends one object to `out`, depth first. `widget` is used unchecked, so it must not be null.
void JSON(IControlView* widget, int depth, std::string* out) {
  HostObject* object = GetHostObject(widget);
  char head[96];
  std::snprintf(head, sizeof head, "{\"class\":%u,\"id\":%u,", object ? object->GetClass().Get() : 0u,
                widget->GetWidgetID().Get());
  *out += head;
  PMRect f = widget->GetFrame();
  *out += "\"frame\":[" + Number(f.left) + "," + Number(f.top) + "," + Number(f.right) + "," + Number(f.bottom) + "],";
  *out += std::string("\"visible\":") + (widget->IsVisible() ? "true" : "false");
  *out += std::string(",\"enabled\":") + (widget->IsEnabled() ? "true" : "false");
  if (InterfacePtr<ITextControlData> text(widget, UseDefaultIID()); text)
    *out += ",\"text\":\"" + Escape(text->GetString().GetUTF8()) + "\"";
  // The tip is written translated, while the text above is written as the widget holds it.
  if (InterfacePtr<ITipTextData> tip(widget, UseDefaultIID()); tip)
    *out += ",\"tip\":\"" + Escape(tip->GetTip().Translated().GetUTF8()) + "\"";
  InterfacePtr<IPanelControlData> children(widget, UseDefaultIID());
  // The key is missing for a widget that cannot have children and at the nesting limit; an empty
  // panel gives an empty array.
  if (children && depth < kMaxWidgetNesting) {
    *out += ",\"children\":[";
    for (int32 i = 0; i < children->Length(); ++i) {
      if (i) *out += ",";
      JSON(children->GetWidget(i), depth + 1, out);
    }
    *out += "]";
  }
  *out += "}";
}

}  // namespace

TreeNodeView TreeViewRendering::DescribeNode(IControlView* treeView, const NodeID& node) {
  InterfacePtr<ITreeViewWidgetMgr> widgets(treeView, UseDefaultIID());
  InterfacePtr<ITreeViewMgr> rows(treeView, UseDefaultIID());
  if (!widgets) return Read(nullptr, node, rows);
  InterfacePtr<IControlView> widget(widgets->CreateNodeWidget(node));
  // The widget must be filled before Read, which takes label, fonts and expander from it.
  if (widget) widgets->ApplyNodeIDToWidget(node, widget, 0);
  return Read(widget, node, rows);
}

TreeNodeView TreeViewRendering::DescribeRow(IControlView* treeView, int32 row) {
  InterfacePtr<ITreeViewMgr> rows(treeView, UseDefaultIID());
  if (!rows || row < 0 || row >= rows->GetRowCount()) return {};
  return Read(rows->GetRowWidget(row), rows->GetRowNode(row), rows);
}

std::vector<TreeNodeView> TreeViewRendering::FullTree(IControlView* treeView) {
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(treeView, UseDefaultIID());
  if (!adapter) return {};
  // Every node's widget is filled (and indented by its depth) in one go.
  InterfacePtr<ITreeViewMgr> rows(treeView, UseDefaultIID());
  if (rows) rows->BeginReading();
  // The result starts with the root's children; the root itself is not in it.
  std::vector<TreeNodeView> tree = Walk(treeView, adapter, adapter->GetRoot());
  if (rows) rows->EndReading();
  return tree;
}

std::string TreeViewRendering::ShownText(IControlView* treeView) {
  InterfacePtr<ITreeViewMgr> rows(treeView, UseDefaultIID());
  std::string text;
  if (!rows) return text;
  const int32 count = rows->GetRowCount();
  constexpr PMIID kRead[] = {IID_ITEXTCONTROLDATA};
  StagedWidgetLoading loading(count, kLevelsLoaded, kRead);
  for (int32 row = 0; row < count; ++row) {
    loading.Before(row, [&](int32 ahead) { return rows->GetRowWidget(ahead); });
    IControlView* widget = rows->GetRowWidget(row);
    text.append(static_cast<std::size_t>(rows->GetRowLevel(row)) * 2, ' ');
    // The expander decides first, so a row without a visible one gets blanks even if expanded. A
    // closed row "Layer" at level 1 gives two spaces, then "+ Layer".
    text += ExpanderShown(widget) ? (rows->IsRowExpanded(row) ? "- " : "+ ") : "  ";
    if (IControlView* label = FirstText(widget, 0))
      text += BorrowInterface<ITextControlData>(label)->GetString().GetUTF8();
    text += '\n';
  }
  return text;
}

// A null widget gives an empty string, which is not a JSON value.
std::string TreeViewRendering::WidgetJSON(IControlView* widget) {
  std::string out;
  if (widget) JSON(widget, 0, &out);
  return out;
}
