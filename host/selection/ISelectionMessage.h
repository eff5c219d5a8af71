// What a selection broadcast carries as its changed-by value (see
// ISelectionManager).
#pragma once

#include "host/core/HostTypes.h"

class ISelectionMessage {
 public:
  enum MessageKind : int32 {
    kSelectionChanged = 0,  // the set of selected objects changed; the only kind this host sends
  };
  // The message kind; the first query of the message.
  virtual int32 GetMessageKind() const = 0;
  virtual ~ISelectionMessage();
};
