// A rectangle held by an object (the resize command's new bounds).
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/layout/PMRect.h"

class IRectData : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IRECTDATA;
  virtual void Set(const PMRect& rect) = 0;
  // The empty rectangle until set.
  virtual const PMRect& GetRect() const = 0;
};
