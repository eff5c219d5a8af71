// Offered by the provider objects of the draw-event service (0x1602): code
// that draws on top of the host's drawing of page items.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class DrawEventDispatcher;

class IDrawEventHandler : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IDRAWEVENTHANDLER;
  // Called when the host installs its draw-event handlers: the handler
  // registers itself for the event classes it wants.
  virtual void Register(DrawEventDispatcher* dispatcher) = 0;
  virtual void Unregister(DrawEventDispatcher* dispatcher) = 0;
  // `eventData` is a DrawEventData for kDrawPageItemEvent. Answering true
  // claims the event: handlers after this one are not called for it.
  virtual bool16 HandleDrawEvent(ClassID eventClass, void* eventData) = 0;
};
