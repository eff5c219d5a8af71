/*
 * Looks up the list interface on the handler's own object at each call, so the handler itself
 * keeps no copy of the data.
 */
#include "host/dragdrop/CDataExchangeHandlerFor.h"

#include "host/core/InterfacePtr.h"
#include "host/data/IUIDListData.h"

bool16 CDataExchangeHandlerFor::IsEmpty() const {
  InterfacePtr<IUIDListData> data(this, dataIID_);
  const UIDList* list = data ? data->GetItemList() : nullptr;
  return !list || list->IsEmpty() ? kTrue : kFalse;
}

void CDataExchangeHandlerFor::Clear() {
  if (InterfacePtr<IUIDListData> data(this, dataIID_); data) data->Set(UIDList());
}
