// The inner coordinates of a page item: its own frame, with the origin at the
// centre of the item's bounds and the axes of the pasteboard (points, y
// downwards). A draw event's port is in the inner coordinates of the item
// being drawn. An item without bounds has the pasteboard as inner coordinates.
#pragma once

#include "host/layout/PMRect.h"

class IPMUnknown;

// The pasteboard position of the item's inner origin; `item` is any interface
// of the page item.
PMPoint InnerOrigin(const IPMUnknown* item);
// Converts `rect` in place between pasteboard and the item's inner coordinates.
void TransformPasteboardRectToInner(const IPMUnknown* item, PMRect* rect);
void TransformInnerRectToPasteboard(const IPMUnknown* item, PMRect* rect);
