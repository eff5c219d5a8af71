// Base of data exchange handlers whose data is a UID list held by the
// handler's own object under one interface (IUIDListData, by default the
// UIDList data 0x1006). A subclass answers its flavor.
#pragma once

#include "host/core/CPMUnknown.h"
#include "host/dragdrop/IDataExchangeHandler.h"

class CDataExchangeHandlerFor : public CPMUnknown<IDataExchangeHandler> {
 public:
  explicit CDataExchangeHandlerFor(IPMUnknown* boss, PMIID dataIID = IID_IUIDLISTDATA)
      : CPMUnknown<IDataExchangeHandler>(boss), dataIID_(dataIID) {}

  // Empty also when the object has no list interface under the data IID.
  bool16 IsEmpty() const override;
  void Clear() override;

 private:
  PMIID dataIID_;
};
