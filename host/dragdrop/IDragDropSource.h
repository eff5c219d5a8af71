// Where drags start (interface 0x7502, on a widget or a page item): the host
// asks the pressed object's source whether a drag may start, then lets it put
// the drag data into the drag-and-drop controller.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/widgets/MouseEvent.h"

class IDragDropController;

class IDragDropSource : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IDRAGDROPSOURCE;
  // The start test: may a drag start from this press? No drag starts otherwise.
  virtual bool16 WillDrag(const MouseEvent& press) const = 0;
  // Adds the drag data: asks the controller for the handler of each flavor
  // it offers, fills it, registers the source handler and adds drag items with
  // their promised flavors. kFalse ends the drag before it is moved anywhere.
  virtual bool16 DoAddDragContent(IDragDropController* controller) = 0;
};
