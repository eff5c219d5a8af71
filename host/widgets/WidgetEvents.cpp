/*
 * Offers a mouse event to a widget and then to its parents, innermost first, until a handler takes
 * it.
 */
#include "host/widgets/WidgetEvents.h"

#include "host/core/InterfacePtr.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IEventHandler.h"
#include "host/widgets/IWidgetParent.h"

namespace {
// Deeper than any layout the widget builder accepts.
constexpr int kMaxWidgetDepth = 256;

bool16 Dispatch(IEventHandler* handler, const MouseEvent& event) {
  switch (event.GetType()) {
    case MouseEvent::kLButtonDn:
      return handler->LButtonDn(event);
    case MouseEvent::kRButtonDn:
      return handler->RButtonDn(event);
    case MouseEvent::kButtonDblClk:
      return handler->ButtonDblClk(event);
  }
  // Other event types count as unhandled.
  return kFalse;
}
}  // namespace

bool WidgetEvents::Send(IControlView* widget, const MouseEvent& event) {
  // Only the starting widget must be visible and enabled; its parents are not tested.
  if (!widget || !widget->IsVisible() || !widget->IsEnabled()) return false;
  InterfacePtr<IPMUnknown> at(widget, IID_ICONTROLVIEW);
  for (int depth = 0; at && depth < kMaxWidgetDepth; ++depth) {
    InterfacePtr<IEventHandler> handler(at, UseDefaultIID());
    if (handler && Dispatch(handler, event)) return true;
    InterfacePtr<IWidgetParent> parent(at, UseDefaultIID());
    IPMUnknown* up = parent ? parent->GetParent() : nullptr;
    // The parent gets its reference before reset lets go of the child, since `at` releases
    // whatever it holds.
    if (up) up->AddRef();
    at.reset(up);
  }
  return false;
}
