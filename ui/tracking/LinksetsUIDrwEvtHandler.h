// Draws linkset outlines on the layout (class 0x181B05, interface 0x161E):
// whenever the host draws a page item that belongs to a linkset, strokes the
// bounds of that item's outermost linkset (the union of all its page items),
// line width 0, in the colour of the front document's active layer. Drawing
// for output (draw flag 0x1000) or with the view's adornments hidden (0x2000)
// gets no outline; neither does an item in no
// linkset, or a colour lookup that gives no three components. Always answers
// false, so the host's drawing and other handlers go on.
#pragma once

#include "host/core/CPMUnknown.h"
#include "host/drawing/IDrawEventHandler.h"

class LinksetsUIDrwEvtHandler final : public CPMUnknown<IDrawEventHandler> {
 public:
  using CPMUnknown<IDrawEventHandler>::CPMUnknown;
  // Registers for the page-item draw event (0x293A) with priority 3.
  void Register(DrawEventDispatcher* dispatcher) override;
  void Unregister(DrawEventDispatcher* dispatcher) override;
  bool16 HandleDrawEvent(ClassID eventClass, void* eventData) override;
};
