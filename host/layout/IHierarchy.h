// A node of the page-item hierarchy: spreads hold page items, groups hold
// their members.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/db/UID.h"
#include "host/db/UIDList.h"

class IHierarchy : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IHIERARCHY;
  // The node above (a spread for top-level items, a group for its members);
  // kInvalidUID for a spread.
  virtual UID GetParentUID() const = 0;
  virtual int32 GetChildCount() const = 0;
  // kInvalidUID outside 0..count-1.
  virtual UID GetChildUID(int32 index) const = 0;
  // -1 when `child` is not a child of this node.
  virtual int32 GetChildIndex(UID child) const = 0;
  // The spread the node lies on (a spread answers itself); kInvalidUID when
  // the chain of parents is broken.
  virtual UID GetSpreadUID() const = 0;

  // For the host's commands.
  virtual void SetParentUID(UID parent) = 0;
  // Inserts before `index`; an index outside the children appends.
  virtual void AddChild(UID child, int32 index = -1) = 0;
  virtual void RemoveChild(UID child) = 0;
  // Replaces the whole list of children (for mending a damaged file's).
  virtual void SetChildren(const UIDList& children) = 0;
};
