// The document's spreads (IID_ISPREADLIST) or master spreads
// (IID_IMASTERSPREADLIST), in document order.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/db/UID.h"

class ISpreadList : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ISPREADLIST;
  virtual int32 GetSpreadCount() const = 0;
  // kInvalidUID outside 0..count-1.
  virtual UID GetNthSpreadUID(int32 index) const = 0;
  // -1 when the spread is not listed.
  virtual int32 GetSpreadIndex(UID spread) const = 0;
  // Inserts before `index`; an index outside the list appends.
  virtual void InsertSpread(UID spread, int32 index) = 0;
  virtual void RemoveSpread(UID spread) = 0;
};
