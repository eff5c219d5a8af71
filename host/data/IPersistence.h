// Present on every class whose objects are stored in a document database: the
// database refuses to create objects of classes without it. It has no
// operations of its own.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class IPersistence : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IPERSISTENCE;
};
