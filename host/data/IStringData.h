// A string held by an object (a linkset's name, a command's new name).
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/text/PMString.h"

class IStringData : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ISTRINGDATA;
  virtual void Set(const PMString& text) = 0;
  virtual const PMString& GetString() const = 0;
};
