// What a button does when pressed: it broadcasts on its own subject
//   change     kTrueStateMessage (0x767)
//   protocol   IID_IBUTTONSTATEDATA (0x62B)
//   changed-by this interface
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class IButtonStateData : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IBUTTONSTATEDATA;
  // A press, as a click on the button makes it. A hidden or disabled button
  // takes no press: kFalse, and nothing is broadcast.
  virtual bool16 Press() = 0;
};
