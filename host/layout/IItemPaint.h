// How a page item is painted: its fill (the inside of a closed shape or a
// frame) and its stroke (its outline, or a frame's edge). Each is the look
// of the item's layer (what every item starts with: a shape in its layer's
// colours, a text frame white inside, a graphic frame its picture), none, or
// a colour of its own. Shapes and frames have it; groups and buttons don't.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/HostTypes.h"
#include "host/core/IPMUnknown.h"

class IItemPaint : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IITEMPAINT;

  struct Paint {
    enum class Kind : uchar { kLayer = 0, kNone = 1, kColour = 2 };
    Kind kind = Kind::kLayer;
    uchar red = 0, green = 0, blue = 0;  // of kColour

    static Paint None() { return {Kind::kNone}; }
    static Paint Colour(uchar red, uchar green, uchar blue) { return {Kind::kColour, red, green, blue}; }
    friend bool operator==(const Paint&, const Paint&) = default;
  };

  // Which of the two the set-paint command gives (IID_IINTDATA, one or both).
  static constexpr int32 kFillPart = 1;
  static constexpr int32 kStrokePart = 2;

  virtual Paint GetFill() const = 0;
  virtual void SetFill(Paint fill) = 0;
  virtual Paint GetStroke() const = 0;
  virtual void SetStroke(Paint stroke) = 0;
};
