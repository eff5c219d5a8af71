// The model of the Linksets panel's tree: the front document's spreads (master
// spreads holding linksets first), the linksets on each spread, each
// linkset's members, and the page items of host groups among them. Every
// node is a UID node of the front document; its kind is the class of its
// object at the time of the question. Nothing is kept between calls.
#pragma once

#include "host/core/CPMUnknown.h"
#include "host/db/UIDList.h"
#include "host/widgets/ITreeViewHierarchyAdapter.h"

class LinksetsUIGroupsTreeViewAdapter final : public CPMUnknown<ITreeViewHierarchyAdapter> {
 public:
  using CPMUnknown<ITreeViewHierarchyAdapter>::CPMUnknown;

  // A UID node of UID 0.
  NodeID GetRoot() const override;
  // kInvalidNodeID for the root, for nodes of another type, and for page
  // items the model gives no parent (buttons, ...).
  NodeID GetParentOf(const NodeID& node) const override;
  int32 CountChildren(const NodeID& node) const override;
  // kInvalidNodeID outside a linkset's members.
  NodeID GetChildAt(const NodeID& node, int32 n) const override;
  int32 IndexOfChild(const NodeID& parent, const NodeID& child) const override;
  NodeID GetSampleNode() const override { return GetRoot(); }

 private:
  // The root's children, into a list that has the front document's database.
  void GetShownSpreads(UIDList* list) const;
  // The nth of them, found without the list (a walk over the root asks for
  // each in turn); kInvalidUID past the last.
  UID ShownSpreadAt(IDataBase* db, int32 n) const;
};
