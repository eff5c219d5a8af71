// Base of drag sources: a press starts a drag, which carries nothing until a
// subclass adds content.
#pragma once

#include "host/core/CPMUnknown.h"
#include "host/dragdrop/IDragDropSource.h"

class CDragDropSource : public CPMUnknown<IDragDropSource> {
 public:
  using CPMUnknown<IDragDropSource>::CPMUnknown;
  bool16 WillDrag(const MouseEvent&) const override { return kTrue; }
  bool16 DoAddDragContent(IDragDropController*) override { return kFalse; }
};
