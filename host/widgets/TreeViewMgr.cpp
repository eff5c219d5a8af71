// The tree view's rows. The rows are kept as the walk over the adapter's tree
// that made them: one place per node shown (or walked without a widget), its
// children placed under it while it is open. Expanding or collapsing a node
// opens or closes its places, so only that subtree is read from the adapter,
// made into widgets and put into (or taken out of) the tree view's panel;
// re-reading the tree walks it all again and gives each shown node back the
// widget it had, when the widget manager still makes the same type for it.
// Whatever the order of gestures, the rows are those that a walk over the
// whole tree with the same expanded nodes gives, as long as the tree did not
// change since it was last read.
#include <algorithm>
#include <deque>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "host/core/CPMUnknown.h"
#include "host/core/ImplementationFactory.h"
#include "host/core/InterfacePtr.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/ITreeViewHierarchyAdapter.h"
#include "host/widgets/ITreeViewMgr.h"
#include "host/widgets/ITreeViewWidgetMgr.h"
#include "host/widgets/WidgetObservers.h"

namespace widget_detail {
ImplementationFactory TreeViewMgrFactory();
}

namespace {

// Deeper trees (or trees whose nodes form a cycle) end here.
constexpr int32 kMaxTreeDepth = 256;

class TreeViewMgr final : public CPMUnknown<ITreeViewMgr> {
 public:
  using CPMUnknown<ITreeViewMgr>::CPMUnknown;

  void ChangeRoot(bool16 keepSelection) override;
  int32 GetChangeRootCount() const override { return changeRootCount_; }
  void ExpandNode(const NodeID& node) override;
  void CollapseNode(const NodeID& node) override;
  bool16 IsNodeExpanded(const NodeID& node) const override { return expanded_.count(node) ? kTrue : kFalse; }
  void NodeChanged(const NodeID& node) override;

  int32 GetRowCount() const override { return static_cast<int32>(rows_.size()); }
  NodeID GetRowNode(int32 row) const override { return ValidRow(row) ? At(row).node : kInvalidNodeID; }
  int32 GetRowLevel(int32 row) const override { return ValidRow(row) ? At(row).level : -1; }
  IControlView* GetRowWidget(int32 row) const override { return ValidRow(row) ? At(row).widget.get() : nullptr; }
  IControlView* GetNodeWidget(const NodeID& node) const override;
  int32 GetNodeDepth(const NodeID& node) const override;

 private:
  // One place of the walk: a node shown below the place it was walked from.
  struct Place {
    NodeID node;
    int32 level = -1;  // -1: the root's place, which shows no row
    InterfacePtr<IControlView> widget;  // none: no row of its own; its children still show
    WidgetID type = kInvalidWidgetID;   // what the widget manager answered when it was made
    Place* parent = nullptr;
    bool open = false;  // its children are walked
    std::vector<std::unique_ptr<Place>> children;
    int32 rowsBelow = 0;  // rows of its open descendants

    int32 RowCount() const { return (widget ? 1 : 0) + rowsBelow; }
  };
  // Widgets of the rows before a re-read, by node, in row order.
  struct OldWidget {
    InterfacePtr<IControlView> widget;
    WidgetID type;
  };
  using OldWidgets = std::unordered_map<NodeID, std::deque<OldWidget>, NodeIDHash>;
  // The interfaces one reading needs.
  struct Reading {
    InterfacePtr<ITreeViewHierarchyAdapter> adapter;
    InterfacePtr<ITreeViewWidgetMgr> widgets;
    InterfacePtr<IPanelControlData> panel;
    NodeID root;
    bool Complete() const { return adapter && widgets && panel; }
  };
  // Each node's depth asked of the adapter once while this lives (the tree
  // does not change during one gesture).
  class DepthPass {
   public:
    explicit DepthPass(const TreeViewMgr* mgr) : mgr_(mgr) {
      if (!mgr_->depths_) mgr_->depths_ = &depths_;
      else mgr_ = nullptr;
    }
    ~DepthPass() {
      if (mgr_) mgr_->depths_ = nullptr;
    }
    DepthPass(const DepthPass&) = delete;
    DepthPass& operator=(const DepthPass&) = delete;

   private:
    const TreeViewMgr* mgr_;
    std::unordered_map<NodeID, int32, NodeIDHash> depths_;
  };

  bool ValidRow(int32 row) const { return row >= 0 && row < GetRowCount(); }
  const Place& At(int32 row) const { return *rows_[static_cast<std::size_t>(row)]; }
  Reading Read() const;

  // Walks the adapter's children of `place`, placing them under it and
  // appending the places with rows to `rows`, and the widgets made new to
  // `made`.
  void Walk(Reading& reading, Place* place, NodeIDList* path, std::vector<Place*>* rows,
            std::vector<IControlView*>* made, OldWidgets* old);
  bool MayOpen(const Place* place) const;
  void Open(Reading& reading, Place* place);
  // Closes `place`, adding the nodes whose places went to `lost`.
  void Close(Reading& reading, Place* place, NodeIDList* lost);
  // Places the rows from `row` on, each below the one before.
  void Flow(int32 row);
  int32 FirstRowOf(const Place* place) const;
  void Forget(const Place* place, NodeIDList* lost);
  void Clear(Reading& reading);

  // Closes the places that stayed open after their nodes were forgotten as
  // expanded, as the next walk over the whole tree would.
  void CloseForgotten(Reading& reading, NodeIDList* lost);
  // Forgets as expanded those of `nodes` that are neither shown nor in the tree.
  void ForgetExpanded(const NodeIDList& nodes);
  bool StillPlaced(const NodeID& node, const Place* place) const;
  bool IsShown(const NodeID& node) const;
  bool IsShownOrInTree(const NodeID& node) const { return IsShown(node) || IsInTree(node); }
  bool IsInTree(const NodeID& node) const;
  int32 ClimbDepth(const ITreeViewHierarchyAdapter* adapter, const NodeID& node) const;

  Place top_;
  std::vector<Place*> rows_;
  std::unordered_map<NodeID, std::vector<Place*>, NodeIDHash> places_;
  std::unordered_set<NodeID, NodeIDHash> expanded_;
  NodeIDList forgottenOpen_;
  mutable std::unordered_map<NodeID, int32, NodeIDHash>* depths_ = nullptr;
  int32 changeRootCount_ = 0;
};

TreeViewMgr::Reading TreeViewMgr::Read() const {
  Reading reading{InterfacePtr<ITreeViewHierarchyAdapter>(this, UseDefaultIID()),
                  InterfacePtr<ITreeViewWidgetMgr>(this, UseDefaultIID()),
                  InterfacePtr<IPanelControlData>(this, UseDefaultIID()), kInvalidNodeID};
  if (reading.adapter) reading.root = reading.adapter->GetRoot();
  return reading;
}

void TreeViewMgr::ChangeRoot(bool16 keepSelection) {
  ++changeRootCount_;
  DepthPass pass(this);
  Reading reading = Read();
  OldWidgets old;
  for (Place* row : rows_) old[row->node].push_back({std::move(row->widget), row->type});
  rows_.clear();
  places_.clear();
  forgottenOpen_.clear();
  top_ = Place();
  if (reading.Complete()) {
    top_.node = reading.root;
    top_.open = true;
    NodeIDList path;
    std::vector<IControlView*> made;
    Walk(reading, &top_, &path, &rows_, &made, &old);
    // Widgets no row took back stop; the others keep their observers.
    for (auto& [node, widgets] : old)
      for (OldWidget& gone : widgets) WidgetObservers::AutoDetach(gone.widget);
    reading.panel->RemoveAll();
    std::vector<IControlView*> shown;
    shown.reserve(rows_.size());
    for (Place* row : rows_) shown.push_back(row->widget.get());
    reading.panel->InsertWidgets(0, shown);
    Flow(0);
    for (IControlView* widget : made) WidgetObservers::AutoAttach(widget);
    ForgetExpanded(NodeIDList(expanded_.begin(), expanded_.end()));
  } else {
    for (auto& [node, widgets] : old)
      for (OldWidget& gone : widgets) WidgetObservers::AutoDetach(gone.widget);
    if (reading.panel) reading.panel->RemoveAll();
  }
  InterfacePtr<ITreeViewController> controller(this, UseDefaultIID());
  if (!controller) return;
  NodeIDList kept;
  if (keepSelection)
    for (const NodeID& node : controller->GetSelectedItems())
      if (IsShownOrInTree(node)) kept.push_back(node);
  controller->SetSelection(kept);
}

void TreeViewMgr::ExpandNode(const NodeID& node) {
  Reading reading = Read();
  if (!reading.adapter || !node.IsValid()) return;
  DepthPass pass(this);
  NodeIDList lost;
  if (reading.Complete()) CloseForgotten(reading, &lost);
  // The node and the path to it, top-most last.
  NodeIDList opened;
  NodeID at = node;
  for (int32 depth = 0; at.IsValid() && !(at == reading.root) && depth < kMaxTreeDepth; ++depth) {
    if (expanded_.insert(at).second) opened.push_back(at);
    at = reading.adapter->GetParentOf(at);
  }
  if (!reading.Complete()) return Clear(reading);
  // Opening a place walks the newly expanded nodes below it too.
  for (auto up = opened.rbegin(); up != opened.rend(); ++up) {
    auto found = places_.find(*up);
    if (found == places_.end()) continue;
    const std::vector<Place*> places = found->second;
    for (Place* place : places)
      if (!place->open && MayOpen(place)) Open(reading, place);
  }
  // The node's own rows and what is below them are read afresh, also when
  // it was open already.
  if (auto found = places_.find(node); found != places_.end()) {
    const std::vector<Place*> places = found->second;
    for (Place* place : places) {
      if (!StillPlaced(node, place)) continue;  // below another place of the node, closed just now
      if (place->widget) reading.widgets->ApplyNodeIDToWidget(place->node, place->widget, 0);
      if (opened.empty() || !(opened.front() == node)) {
        if (place->open) Close(reading, place, &lost);
        if (MayOpen(place)) Open(reading, place);
      }
    }
  }
  opened.insert(opened.end(), lost.begin(), lost.end());
  ForgetExpanded(opened);
}

void TreeViewMgr::CollapseNode(const NodeID& node) {
  expanded_.erase(node);
  Reading reading = Read();
  if (!reading.Complete()) return Clear(reading);
  DepthPass pass(this);
  NodeIDList lost;
  CloseForgotten(reading, &lost);
  if (auto found = places_.find(node); found != places_.end()) {
    const std::vector<Place*> places = found->second;
    for (Place* place : places) {
      if (!StillPlaced(node, place)) continue;  // below another place of the node, closed just now
      if (place->open) Close(reading, place, &lost);
    }
  }
  ForgetExpanded(lost);
}

void TreeViewMgr::NodeChanged(const NodeID& node) {
  InterfacePtr<ITreeViewWidgetMgr> widgets(this, UseDefaultIID());
  auto found = places_.find(node);
  if (!widgets || found == places_.end()) return;
  for (Place* place : found->second)
    if (place->widget) widgets->ApplyNodeIDToWidget(place->node, place->widget, 0);
}

IControlView* TreeViewMgr::GetNodeWidget(const NodeID& node) const {
  auto found = places_.find(node);
  if (found == places_.end()) return nullptr;
  const Place* first = nullptr;
  int32 firstRow = 0;
  for (const Place* place : found->second) {
    if (!place->widget) continue;
    // A node shown in one place needs no counting (only a damaged tree
    // shows one in several).
    const int32 row = found->second.size() == 1 ? 0 : FirstRowOf(place);
    if (!first || row < firstRow) {
      first = place;
      firstRow = row;
    }
  }
  return first ? first->widget.get() : nullptr;
}

int32 TreeViewMgr::GetNodeDepth(const NodeID& node) const {
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, UseDefaultIID());
  if (!adapter) return 0;
  if (!depths_) return ClimbDepth(adapter, node);
  // Up to a node whose depth is known, the root, no parent, or the limit.
  const NodeID root = adapter->GetRoot();
  NodeIDList chain;
  int32 above = -1;  // depth of the node above the chain's last; -1: the chain's last has none above
  bool unbounded = false;
  for (NodeID at = node;;) {
    if (auto known = depths_->find(at); known != depths_->end()) {
      above = known->second;
      break;
    }
    chain.push_back(at);
    if (static_cast<int32>(chain.size()) > kMaxTreeDepth) {
      unbounded = true;
      break;
    }
    NodeID up = adapter->GetParentOf(at);
    if (!up.IsValid() || up == root) break;
    at = up;
  }
  if (unbounded) return (*depths_)[node] = kMaxTreeDepth;
  int32 depth = above;
  for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
    depth = std::min(kMaxTreeDepth, depth + 1);
    (*depths_)[*at] = depth;
  }
  return depth;
}

// Steps up through the adapter's parents before the root or no parent.
int32 TreeViewMgr::ClimbDepth(const ITreeViewHierarchyAdapter* adapter, const NodeID& node) const {
  const NodeID root = adapter->GetRoot();
  int32 depth = 0;
  NodeID up = adapter->GetParentOf(node);
  while (up.IsValid() && !(up == root) && depth < kMaxTreeDepth) {
    ++depth;
    up = adapter->GetParentOf(up);
  }
  return depth;
}

void TreeViewMgr::Walk(Reading& reading, Place* place, NodeIDList* path, std::vector<Place*>* rows,
                       std::vector<IControlView*>* made, OldWidgets* old) {
  const int32 count = reading.adapter->CountChildren(place->node);
  for (int32 i = 0; i < count; ++i) {
    NodeID child = reading.adapter->GetChildAt(place->node, i);
    if (!child.IsValid()) continue;
    auto entry = std::make_unique<Place>();
    entry->node = child;
    entry->level = place->level + 1;
    entry->parent = place;
    if (auto kept = old ? old->find(child) : OldWidgets::iterator(); old && kept != old->end()) {
      const WidgetID type = reading.widgets->GetNodeWidgetType(child);
      auto same = std::find_if(kept->second.begin(), kept->second.end(),
                               [&](const OldWidget& w) { return w.type == type; });
      if (same != kept->second.end()) {
        entry->widget = std::move(same->widget);
        entry->type = type;
        kept->second.erase(same);
      }
    }
    if (!entry->widget) {
      entry->type = reading.widgets->GetNodeWidgetType(child);
      entry->widget.reset(reading.widgets->CreateNodeWidget(child));
      if (entry->widget) made->push_back(entry->widget.get());
    }
    if (entry->widget) {
      reading.widgets->ApplyNodeIDToWidget(child, entry->widget, 0);
      rows->push_back(entry.get());
    }
    places_[child].push_back(entry.get());
    // A node already on the path would repeat it without end.
    if (expanded_.count(child) && entry->level + 1 < kMaxTreeDepth &&
        std::find(path->begin(), path->end(), child) == path->end()) {
      entry->open = true;
      path->push_back(child);
      Walk(reading, entry.get(), path, rows, made, old);
      path->pop_back();
    }
    place->rowsBelow += entry->RowCount();
    place->children.push_back(std::move(entry));
  }
}

bool TreeViewMgr::MayOpen(const Place* place) const {
  if (!expanded_.count(place->node) || place->level + 1 >= kMaxTreeDepth) return false;
  for (const Place* up = place->parent; up && up != &top_; up = up->parent)
    if (up->node == place->node) return false;
  return true;
}

void TreeViewMgr::Open(Reading& reading, Place* place) {
  NodeIDList path;
  for (const Place* up = place; up && up != &top_; up = up->parent) path.push_back(up->node);
  std::reverse(path.begin(), path.end());
  std::vector<Place*> added;
  std::vector<IControlView*> made;
  place->open = true;
  Walk(reading, place, &path, &added, &made, nullptr);
  for (Place* up = place->parent; up; up = up->parent) up->rowsBelow += place->rowsBelow;
  const int32 first = FirstRowOf(place) + (place->widget ? 1 : 0);
  rows_.insert(rows_.begin() + first, added.begin(), added.end());
  reading.panel->InsertWidgets(first, made);
  Flow(first);
  for (IControlView* widget : made) WidgetObservers::AutoAttach(widget);
}

void TreeViewMgr::Close(Reading& reading, Place* place, NodeIDList* lost) {
  const int32 first = FirstRowOf(place) + (place->widget ? 1 : 0);
  const int32 count = place->rowsBelow;
  for (int32 row = first; row < first + count; ++row) WidgetObservers::AutoDetach(rows_[static_cast<std::size_t>(row)]->widget);
  reading.panel->RemoveWidgets(first, count);
  rows_.erase(rows_.begin() + first, rows_.begin() + first + count);
  for (const auto& child : place->children) Forget(child.get(), lost);
  for (Place* up = place->parent; up; up = up->parent) up->rowsBelow -= count;
  place->rowsBelow = 0;
  place->children.clear();
  place->open = false;
  Flow(first);
}

// Takes `place` and the places below it out of the look-up by node, adding
// their nodes to `lost`.
void TreeViewMgr::Forget(const Place* place, NodeIDList* lost) {
  lost->push_back(place->node);
  if (auto found = places_.find(place->node); found != places_.end()) {
    std::erase(found->second, place);
    if (found->second.empty()) places_.erase(found);
  }
  for (const auto& child : place->children) Forget(child.get(), lost);
}

void TreeViewMgr::Clear(Reading& reading) {
  for (Place* row : rows_) WidgetObservers::AutoDetach(row->widget);
  if (reading.panel) reading.panel->RemoveAll();
  rows_.clear();
  places_.clear();
  forgottenOpen_.clear();
  top_ = Place();
}

void TreeViewMgr::Flow(int32 row) {
  PMReal top = row > 0 ? rows_[static_cast<std::size_t>(row - 1)]->widget->GetFrame().bottom : 0;
  for (std::size_t i = static_cast<std::size_t>(row); i < rows_.size(); ++i) {
    IControlView* widget = rows_[i]->widget;
    const PMRect frame = widget->GetFrame();
    if (frame.top != top) widget->SetFrame({frame.left, top, frame.right, top + frame.Height()});
    top += frame.Height();
  }
}

int32 TreeViewMgr::FirstRowOf(const Place* place) const {
  int32 row = 0;
  for (const Place* at = place; at->parent; at = at->parent) {
    const Place* parent = at->parent;
    if (parent->widget) ++row;
    for (const auto& sibling : parent->children) {
      if (sibling.get() == at) break;
      row += sibling->RowCount();
    }
  }
  return row;
}

void TreeViewMgr::CloseForgotten(Reading& reading, NodeIDList* lost) {
  const NodeIDList forgotten = std::move(forgottenOpen_);
  forgottenOpen_.clear();
  for (const NodeID& node : forgotten) {
    if (expanded_.count(node)) continue;
    auto found = places_.find(node);
    if (found == places_.end()) continue;
    const std::vector<Place*> places = found->second;
    for (Place* place : places)
      if (StillPlaced(node, place) && place->open) Close(reading, place, lost);
  }
}

void TreeViewMgr::ForgetExpanded(const NodeIDList& nodes) {
  for (const NodeID& node : nodes) {
    if (!expanded_.count(node) || IsShownOrInTree(node)) continue;
    expanded_.erase(node);
    // Its places stay open until the next walk, as the rows just shown.
    if (auto found = places_.find(node); found != places_.end())
      if (std::any_of(found->second.begin(), found->second.end(), [](const Place* p) { return p->open; }))
        forgottenOpen_.push_back(node);
  }
}

// False once a close has taken `place` of `node` away (looked for by
// address: it may be gone).
bool TreeViewMgr::StillPlaced(const NodeID& node, const Place* place) const {
  auto found = places_.find(node);
  return found != places_.end() && std::find(found->second.begin(), found->second.end(), place) != found->second.end();
}

bool TreeViewMgr::IsShown(const NodeID& node) const {
  auto found = places_.find(node);
  return found != places_.end() &&
         std::any_of(found->second.begin(), found->second.end(), [](const Place* p) { return p->widget; });
}

// True when walking up from `node` reaches the root, each step agreeing
// with the parent's list of children.
bool TreeViewMgr::IsInTree(const NodeID& node) const {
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

}  // namespace

ImplementationFactory widget_detail::TreeViewMgrFactory() { return MakeFactory<TreeViewMgr>(kTreeViewMgrImpl); }
