// What a widget does with pointer events (interface 0x108). Each operation
// answers kTrue when the event was handled; an unhandled event goes on to the
// widget's parent (WidgetEvents::Send).
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/widgets/MouseEvent.h"

class IEventHandler : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IEVENTHANDLER;
  virtual bool16 LButtonDn(const MouseEvent& event) = 0;
  virtual bool16 RButtonDn(const MouseEvent& event) = 0;
  virtual bool16 ButtonDblClk(const MouseEvent& event) = 0;
};
