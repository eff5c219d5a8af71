// A UID held by an object (the spread a linkset lives on).
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/db/UID.h"

class IUIDData : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IUIDDATA;
  virtual void Set(UID uid) = 0;
  virtual UID GetUID() const = 0;
};
