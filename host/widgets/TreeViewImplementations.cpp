// The tree view's own parts: its selection, and its rows (TreeViewMgr.cpp).
#include <algorithm>

#include "host/core/CPMUnknown.h"
#include "host/core/ImplementationFactory.h"
#include "host/core/InterfacePtr.h"
#include "host/notify/ISubject.h"
#include "host/widgets/ITreeViewController.h"

namespace widget_detail {
std::vector<ImplementationFactory> TreeViewFactories();
ImplementationFactory TreeViewMgrFactory();
}

namespace {

bool Contains(const NodeIDList& list, const NodeID& node) {
  return std::find(list.begin(), list.end(), node) != list.end();
}

// Holds the selection as a list of valid, distinct nodes in the order they were selected; each
// change ends in Replace, the one place that writes it.
class TreeViewController final : public CPMUnknown<ITreeViewController> {
 public:
  using CPMUnknown<ITreeViewController>::CPMUnknown;
  NodeIDList GetSelectedItems() const override { return selection_; }
  bool16 IsSelected(const NodeID& node) const override { return Contains(selection_, node) ? kTrue : kFalse; }
  void SetSelection(const NodeIDList& nodes, bool16 byUser) override {
    NodeIDList next;
    // Drops invalid nodes and later repeats: {A, B, A} becomes {A, B}.
    for (const NodeID& node : nodes)
      if (node.IsValid() && !Contains(next, node)) next.push_back(node);
    Replace(std::move(next), byUser);
  }
  void Select(const NodeID& node, bool16 byUser) override {
    NodeIDList next = selection_;
    // A node already selected is appended here but dropped again by SetSelection, so the order
    // stands and no message goes out.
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
    // The comparison counts order, so going from {A, B} to {B, A} is a change; an equal list, as
    // after deselecting a node that wasn't selected, tells nobody.
    if (next == selection_) return;
    // Stored before the broadcast, so that an observer asking the controller during Change gets
    // the new selection.
    selection_ = std::move(next);
    if (InterfacePtr<ISubject> subject(this, UseDefaultIID()); subject)
      subject->Change(byUser ? kListSelectionChangedByUserMessage : kListSelectionChangedMessage,
                      IID_ITREEVIEWCONTROLLER, static_cast<ITreeViewController*>(this));
  }

  NodeIDList selection_;
};

}  // namespace

std::vector<ImplementationFactory> widget_detail::TreeViewFactories() {
  return {MakeFactory<TreeViewController>(kTreeViewControllerImpl), TreeViewMgrFactory()};
}
