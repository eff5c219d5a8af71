// What a responder is handed for one signal: which signal it is. The signal's
// data sits on the same object (IDocumentSignalData for document signals).
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class ISignalMgr : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ISIGNALMGR;
  // The service ID of the signal being sent.
  virtual ServiceID GetServiceID() const = 0;
  virtual void SetServiceID(ServiceID signal) = 0;
};
