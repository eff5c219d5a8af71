// Tells a document's observers that its model changed.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class IDataBase;

class IModelBroadcastUtils : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IMODELBROADCASTUTILS;
  // Broadcasts `change` on the subject of the document of `db` under
  // `protocol`; `flags` is reserved (pass 0). Nothing happens without a
  // database or subject.
  virtual void BroadcastModelChange(IDataBase* db, ClassID change, PMIID protocol, void* changedBy,
                                    int32 flags) const = 0;
};
