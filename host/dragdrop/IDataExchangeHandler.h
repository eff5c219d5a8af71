// Holds the data of one flavor while it is dragged (interface 0x7505). The
// drag controller makes one handler object per flavor for each drag; the data
// sits in another interface of the handler's object (a UID list), which owns
// it until the handler goes at the end of the drag.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class IDataExchangeHandler : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IDATAEXCHANGEHANDLER;
  // The one flavor the handler holds.
  virtual PMFlavor GetFlavor() const = 0;
  // True while the handler holds no data (no list, or an empty one).
  virtual bool16 IsEmpty() const = 0;
  // Gives up the data.
  virtual void Clear() = 0;
};
