// How a page item draws itself: by its kind (frames, shapes, text frames with
// their text, buttons). The object of the page item being drawn is handed to
// draw-event handlers through this interface.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

struct GraphicsContext;

class IShape : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ISHAPE;
  // Draws the item itself onto the context's port, whose user coordinates are
  // pasteboard coordinates. A group draws nothing: its members draw
  // themselves. `flags` are the drawing's draw flags.
  virtual void Draw(GraphicsContext* context, uint32 flags) const = 0;
};
