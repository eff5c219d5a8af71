/*
 * Readies one drag for the host: the list goes into the handler's own data first, and only then is
 * the handler made the source and its flavor promised, so whoever asks for the flavor finds the
 * list filled.
 */
#include "ui/dragdrop/LinksetsUIDragContent.h"

#include "host/core/InterfacePtr.h"
#include "host/data/IUIDListData.h"
#include "host/dragdrop/IDataExchangeHandler.h"
#include "host/dragdrop/IDragDropController.h"

bool16 LinksetsUIAddDragContent(IDragDropController* controller, PMFlavor flavor, const UIDList& list) {
  if (!controller) return kFalse;
  InterfacePtr<IDataExchangeHandler> handler(controller->QueryHandler(flavor));
  InterfacePtr<IUIDListData> data(handler, IID_IUIDLISTDATA);
  if (!data) return kFalse;
  data->Set(list);
  controller->SetSourceHandler(handler);
  DragItemID item = controller->AddDragItem();
  if (item == kInvalidDragItem) return kFalse;
  controller->PromiseFlavor(item, flavor);
  return kTrue;
}
