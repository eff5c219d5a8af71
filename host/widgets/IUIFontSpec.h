// The pair of fonts a text widget draws with: the normal one and the one for
// a highlighted (selected) state. Font IDs are the host's; 0 is its default.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class IUIFontSpec : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IUIFONTSPEC;
  virtual void SetFontID(int32 fontID) = 0;
  virtual int32 GetFontID() const = 0;
  virtual void SetHiliteFontID(int32 fontID) = 0;
  virtual int32 GetHiliteFontID() const = 0;
};
