// A UID list held by an object (drag data, the items a command groups).
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/db/UIDList.h"

class IUIDListData : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IUIDLISTDATA;
  virtual void Set(const UIDList& list) = 0;
  // The held list; empty (no database) until set.
  virtual const UIDList* GetItemList() const = 0;
};
