// The container a widget sits in.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class IWidgetParent : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IWIDGETPARENT;
  // The parent widget (borrowed), or nullptr for a widget at the top.
  virtual IPMUnknown* GetParent() const = 0;
  // Interface `iid` of the nearest ancestor that has it, with a reference for
  // the caller; nullptr when none has.
  virtual IPMUnknown* QueryParentFor(PMIID iid) const = 0;
  // Set by the container that takes the widget; not reference counted.
  virtual void SetParent(IPMUnknown* parent) = 0;
};
