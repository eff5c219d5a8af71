// The pointer press a drag starts from, as the drag source's start test sees
// it: where the pointer went down, in the coordinates of the pressed widget
// or of the layout.
#pragma once

#include "host/layout/PMRect.h"

struct DragStartEvent {
  PMPoint where;
};
