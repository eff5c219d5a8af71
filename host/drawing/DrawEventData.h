// The event data of the draw event (kDrawPageItemEvent, 0x293A), sent once for
// every page item drawn, after the spread's content, with the port's user
// coordinates set to the item's inner coordinates.
#pragma once

#include "host/core/HostTypes.h"

class IPMUnknown;
struct GraphicsContext;

// Draw flags.
// The drawing is output (a printed or exported page), not a layout view:
// handlers leave out what only belongs on screen, such as outlines.
constexpr uint32 kDrawFlagOutput = 0x1000;
// The user has hidden the adornments of the view: handlers draw nothing of
// theirs over the items (outlines, marks); the items themselves are drawn.
constexpr uint32 kDrawFlagNoAdornments = 0x2000;

struct DrawEventData {
  // The page item being drawn: any interface of it (the host passes its IShape).
  IPMUnknown* item = nullptr;
  uint32 flags = 0;
  GraphicsContext* context = nullptr;
};
