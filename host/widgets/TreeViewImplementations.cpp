// The tree view's own parts: its selection and its rows.
#include <algorithm>

#include "host/core/CPMUnknown.h"
#include "host/core/ImplementationFactory.h"
#include "host/core/InterfacePtr.h"
#include "host/notify/ISubject.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/ITreeViewHierarchyAdapter.h"
#include "host/widgets/ITreeViewMgr.h"
#include "host/widgets/ITreeViewWidgetMgr.h"
#include "host/widgets/WidgetObservers.h"

namespace widget_detail {
std::vector<ImplementationFactory> TreeViewFactories();
}

namespace {

// Deeper trees (or trees whose nodes form a cycle) end here.
constexpr int32 kMaxTreeDepth = 256;

bool Contains(const NodeIDList& list, const NodeID& node) {
  return std::find(list.begin(), list.end(), node) != list.end();
}

class TreeViewController final : public CPMUnknown<ITreeViewController> {
 public:
  using CPMUnknown<ITreeViewController>::CPMUnknown;
  NodeIDList GetSelectedItems() const override { return selection_; }
  bool16 IsSelected(const NodeID& node) const override { return Contains(selection_, node) ? kTrue : kFalse; }
  void SetSelection(const NodeIDList& nodes, bool16 byUser) override {
    NodeIDList next;
    for (const NodeID& node : nodes)
      if (node.IsValid() && !Contains(next, node)) next.push_back(node);
    Replace(std::move(next), byUser);
  }
  void Select(const NodeID& node, bool16 byUser) override {
    NodeIDList next = selection_;
    next.push_back(node);
    SetSelection(next, byUser);
  }
  void Deselect(const NodeID& node, bool16 byUser) override {
    NodeIDList next = selection_;
    std::erase(next, node);
    Replace(std::move(next), byUser);
  }
  void DeselectAll(bool16 byUser) override { Replace({}, byUser); }

 private:
  void Replace(NodeIDList next, bool16 byUser) {
    if (next == selection_) return;
    selection_ = std::move(next);
    if (InterfacePtr<ISubject> subject(this, UseDefaultIID()); subject)
      subject->Change(byUser ? kListSelectionChangedByUserMessage : kListSelectionChangedMessage,
                      IID_ITREEVIEWCONTROLLER, static_cast<ITreeViewController*>(this));
  }

  NodeIDList selection_;
};

class TreeViewMgr final : public CPMUnknown<ITreeViewMgr> {
 public:
  using CPMUnknown<ITreeViewMgr>::CPMUnknown;

  void ChangeRoot(bool16 keepSelection) override {
    ++changeRootCount_;
    Rebuild();
    InterfacePtr<ITreeViewController> controller(this, UseDefaultIID());
    if (!controller) return;
    NodeIDList kept;
    if (keepSelection)
      for (const NodeID& node : controller->GetSelectedItems())
        if (IsShownOrInTree(node)) kept.push_back(node);
    controller->SetSelection(kept);
  }
  int32 GetChangeRootCount() const override { return changeRootCount_; }

  void ExpandNode(const NodeID& node) override {
    InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, UseDefaultIID());
    if (!adapter || !node.IsValid()) return;
    const NodeID root = adapter->GetRoot();
    NodeID at = node;
    for (int32 depth = 0; at.IsValid() && !(at == root) && depth < kMaxTreeDepth; ++depth) {
      if (!Contains(expanded_, at)) expanded_.push_back(at);
      at = adapter->GetParentOf(at);
    }
    Rebuild();
  }
  void CollapseNode(const NodeID& node) override {
    std::erase(expanded_, node);
    Rebuild();
  }
  bool16 IsNodeExpanded(const NodeID& node) const override { return Contains(expanded_, node) ? kTrue : kFalse; }
  void NodeChanged(const NodeID& node) override {
    InterfacePtr<ITreeViewWidgetMgr> widgets(this, UseDefaultIID());
    for (const Row& row : rows_)
      if (row.node == node && widgets) widgets->ApplyNodeIDToWidget(row.node, row.widget, 0);
  }

  int32 GetRowCount() const override { return static_cast<int32>(rows_.size()); }
  NodeID GetRowNode(int32 row) const override { return ValidRow(row) ? At(row).node : kInvalidNodeID; }
  int32 GetRowLevel(int32 row) const override { return ValidRow(row) ? At(row).level : -1; }
  IControlView* GetRowWidget(int32 row) const override { return ValidRow(row) ? At(row).widget.get() : nullptr; }
  IControlView* GetNodeWidget(const NodeID& node) const override {
    for (const Row& row : rows_)
      if (row.node == node) return row.widget.get();
    return nullptr;
  }

 private:
  struct Row {
    NodeID node;
    int32 level;
    InterfacePtr<IControlView> widget;
  };

  bool ValidRow(int32 row) const { return row >= 0 && row < GetRowCount(); }
  const Row& At(int32 row) const { return rows_[static_cast<std::size_t>(row)]; }

  void Rebuild() {
    InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
    for (const Row& row : rows_) WidgetObservers::AutoDetach(row.widget);
    if (panel) panel->RemoveAll();
    rows_.clear();
    InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, UseDefaultIID());
    InterfacePtr<ITreeViewWidgetMgr> widgets(this, UseDefaultIID());
    if (!adapter || !widgets || !panel) return;
    PMReal top = 0;
    NodeIDList path;
    AddRows(adapter, widgets, panel, adapter->GetRoot(), 0, &path, &top);
    std::erase_if(expanded_, [&](const NodeID& node) { return !IsShownOrInTree(node); });
  }

  void AddRows(ITreeViewHierarchyAdapter* adapter, ITreeViewWidgetMgr* widgets, IPanelControlData* panel,
               const NodeID& parent, int32 level, NodeIDList* path, PMReal* top) {
    const int32 count = adapter->CountChildren(parent);
    for (int32 i = 0; i < count; ++i) {
      NodeID child = adapter->GetChildAt(parent, i);
      if (!child.IsValid()) continue;
      InterfacePtr<IControlView> widget(widgets->CreateNodeWidget(child));
      if (widget) {
        widgets->ApplyNodeIDToWidget(child, widget, 0);
        PMRect frame = widget->GetFrame();
        widget->SetFrame({frame.left, *top, frame.right, *top + frame.Height()});
        *top += frame.Height();
        panel->AddWidget(widget);
        rows_.push_back({child, level, widget});
        WidgetObservers::AutoAttach(widget);
      }
      // A node already on the path would repeat it without end.
      if (IsNodeExpanded(child) && level + 1 < kMaxTreeDepth && !Contains(*path, child)) {
        path->push_back(child);
        AddRows(adapter, widgets, panel, child, level + 1, path, top);
        path->pop_back();
      }
    }
  }

  // A node shown now is in the tree even when the adapter gives it no parent
  // (a leaf the model can't place); one under a collapsed node is found by
  // walking up.
  bool IsShownOrInTree(const NodeID& node) const { return GetNodeWidget(node) != nullptr || IsInTree(node); }

  // True when walking up from `node` reaches the root, each step agreeing
  // with the parent's list of children.
  bool IsInTree(const NodeID& node) const {
    InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, UseDefaultIID());
    if (!adapter || !node.IsValid()) return false;
    const NodeID root = adapter->GetRoot();
    NodeID at = node;
    for (int32 depth = 0; depth < kMaxTreeDepth; ++depth) {
      if (at == root) return depth > 0;
      NodeID parent = adapter->GetParentOf(at);
      if (!parent.IsValid() || adapter->IndexOfChild(parent, at) < 0) return false;
      at = parent;
    }
    return false;
  }

  std::vector<Row> rows_;
  NodeIDList expanded_;
  int32 changeRootCount_ = 0;
};

}  // namespace

std::vector<ImplementationFactory> widget_detail::TreeViewFactories() {
  return {MakeFactory<TreeViewController>(kTreeViewControllerImpl), MakeFactory<TreeViewMgr>(kTreeViewMgrImpl)};
}
