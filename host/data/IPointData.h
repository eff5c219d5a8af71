// A point held by an object (a command's offset).
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/layout/PMRect.h"

class IPointData : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IPOINTDATA;
  virtual void Set(const PMPoint& point) = 0;
  // (0, 0) until set.
  virtual const PMPoint& GetPoint() const = 0;
};
