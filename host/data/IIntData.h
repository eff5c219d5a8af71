// An integer held by an object (a command's index parameter).
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class IIntData : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IINTDATA;
  virtual void Set(int32 value) = 0;
  // 0 until set.
  virtual int32 GetInt() const = 0;
};
