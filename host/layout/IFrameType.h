// The host's classification of a frame.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class IFrameType : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IFRAMETYPE;
  enum Code : int32 {
    kNotAFrame = 0,              // a plain shape
    kGraphicFrame = 1,           // a frame holding a graphic
    kEmptyGraphicFrame = 2,      // a graphic frame with nothing placed
    kPlaceholderFrame = 3,       // a frame marked as a place holder
    kTextFrame = 4,              // a frame with its own text story
    kTextFrameWithoutStory = 5,  // a text frame whose story can't be reached
  };
  virtual int32 GetFrameTypeCode() const = 0;
  virtual void SetFrameTypeCode(int32 code) = 0;
};
