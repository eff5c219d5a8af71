// Bounds of page items.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/db/UIDList.h"
#include "host/layout/PMRect.h"

class IBoundsUtils : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IBOUNDSUTILS;
  // The union of the items' bounds in pasteboard coordinates; the two options
  // are accepted for every value and select nothing else in this host. An
  // empty list, or items without bounds, give the empty rectangle.
  virtual PMRect GetBounds(const UIDList& items, int32 boundsKind, int32 coordinateSpace) const = 0;
};
