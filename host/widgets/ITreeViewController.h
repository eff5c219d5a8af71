// The selection of a tree view: nodes in the order they were selected. A
// change broadcasts once on the tree view's subject:
//   change     kListSelectionChangedMessage (0x76B), or
//              kListSelectionChangedByUserMessage (0x76C) for a user's gesture
//   protocol   IID_ITREEVIEWCONTROLLER (0x66A)
//   changed-by this interface
// A call that leaves the selection as it was broadcasts nothing.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/widgets/NodeID.h"

class ITreeViewController : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ITREEVIEWCONTROLLER;

  virtual NodeIDList GetSelectedItems() const = 0;
  virtual bool16 IsSelected(const NodeID& node) const = 0;
  // Replaces the selection (invalid nodes and repeats are left out).
  virtual void SetSelection(const NodeIDList& nodes, bool16 byUser = kFalse) = 0;
  // Adds one node at the end of the selection.
  virtual void Select(const NodeID& node, bool16 byUser = kFalse) = 0;
  virtual void Deselect(const NodeID& node, bool16 byUser = kFalse) = 0;
  virtual void DeselectAll(bool16 byUser = kFalse) = 0;
};
