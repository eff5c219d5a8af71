// Where the text of a text frame is kept.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/db/UID.h"

class IHierarchy;

class ITextUtils : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ITEXTUTILS;
  // The UID of the object holding the text of the frame whose hierarchy is
  // given; column `index` 0 is the frame itself in this host. kInvalidUID for
  // anything else or a frame without text.
  virtual UID GetTextFrameUID(const IHierarchy* frame, int32 index) const = 0;
};
