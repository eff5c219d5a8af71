// The host's utilities object (class 0x1C9): stateless helpers by interface.
#pragma once

#include "host/core/IPMUnknown.h"

class UtilsBoss {
 public:
  // The utility interface `iid` with a reference for the caller, or nullptr.
  static IPMUnknown* QueryUtils(PMIID iid);
  template <class T>
  static T* QueryUtils() {
    return static_cast<T*>(QueryUtils(T::kDefaultIID));
  }
};
