// A boolean held by an object.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class IBoolData : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IBOOLDATA;
  virtual void Set(bool16 value) = 0;
  virtual bool16 GetBool() const = 0;
};
