// Delivery of pointer events to widgets: the event goes to the event handler
// of the widget it happened on, then up through its parents until one
// handles it. A hidden or disabled widget takes no events.
#pragma once

#include "host/widgets/MouseEvent.h"

class IControlView;

namespace WidgetEvents {
// True when some handler on the way up handled the event.
bool Send(IControlView* widget, const MouseEvent& event);
}  // namespace WidgetEvents
