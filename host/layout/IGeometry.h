// The bounds of a page item in pasteboard coordinates.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/layout/PMRect.h"

class IGeometry : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IGEOMETRY;
  // A group answers the union of its members.
  virtual PMRect GetBounds() const = 0;
  // Moves and scales the item into `bounds`; a group moves its members.
  virtual void SetBounds(const PMRect& bounds) = 0;
};
