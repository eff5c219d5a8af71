// Layout helpers on the utilities object (interface 0x1D03E).
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class ILayoutView;

class ILayoutUtils : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ILAYOUTUTILS;
  // The front document's layout view with a reference for the caller, or
  // nullptr when no document is open. Its GetCurrentSpreadRef is "the front
  // view's current spread".
  virtual ILayoutView* QueryFrontLayoutView() const = 0;
};
