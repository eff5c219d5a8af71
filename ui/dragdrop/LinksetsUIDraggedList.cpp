/*
 * Picks the interface that holds the dragged list by the handler's class, so the drop targets
 * needn't know which source began the drag; callers must test for nullptr and copy what they keep.
 */
#include "ui/dragdrop/LinksetsUIDraggedList.h"

#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IUIDListData.h"
#include "host/db/IDataBase.h"
#include "host/dragdrop/IDataExchangeHandler.h"

const UIDList* LinksetsUIDraggedList(IDataExchangeHandler* handler) {
  if (!handler) return nullptr;
  PMIID listIID = ::GetClass(handler) == kPageItemDataExchangeHandlerBoss ? IID_IPAGEITEMLISTDATA : IID_IUIDLISTDATA;
  InterfacePtr<IUIDListData> data(handler, listIID);
  return data ? data->GetItemList() : nullptr;
}
