// The model of the Linksets panel's tree: the front document's spreads (master
// spreads holding linksets first), the linksets on each spread, each
// linkset's members, and the page items of host groups among them. Every
// node is a UID node of the front document; its kind is the class of its
// object at the time of the question. Nothing is kept between calls.
#pragma once

#include "host/core/CPMUnknown.h"
#include "host/db/UID.h"
#include "host/widgets/ITreeViewHierarchyAdapter.h"

class IDataBase;
class IDocument;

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
  // The root's children (the shown master spreads, then the spreads) are
  // answered without a list of them: how many, the nth (kInvalidUID past the
  // last) and where one is (-1: not among them).
  struct MastersWalk {
    int32 shown = 0;  // the shown masters before the one stopped at (all of them: none)
    UID stoppedAt = kInvalidUID;
  };
  template <class Stop>
  static MastersWalk WalkShownMasters(IDataBase* db, const IDocument* document, const Stop& stop);
  int32 ShownSpreadCount(IDataBase* db) const;
  UID ShownSpreadAt(IDataBase* db, int32 n) const;
  int32 ShownSpreadIndex(IDataBase* db, UID spread) const;
};
