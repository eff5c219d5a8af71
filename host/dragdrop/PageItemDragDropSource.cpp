/*
 * Starts a drag from the current selection and not from the pressed point, which WillDrag ignores.
 * Both methods work out the selection afresh through SelectedItems, so nothing is kept in this
 * object between the start test and the adding of content.
 */
#include "host/dragdrop/PageItemDragDropSource.h"

#include "host/core/InterfacePtr.h"
#include "host/data/IUIDListData.h"
#include "host/dragdrop/IDataExchangeHandler.h"
#include "host/dragdrop/IDragDropController.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ISelectionManager.h"
#include "host/utils/ISelectionUtils.h"
#include "host/utils/UtilsBoss.h"

namespace {
// The selected page items of the document `anyInterface`'s layout view shows.
UIDList SelectedItems(const IPMUnknown* anyInterface) {
  InterfacePtr<ILayoutView> view(anyInterface, UseDefaultIID());
  // The view's current spread tells which document's selection to ask for. Without a view or a
  // database the answer is an empty list, which stops the drag.
  IDataBase* db = view ? view->GetCurrentSpreadRef().GetDataBase() : nullptr;
  InterfacePtr<ISelectionUtils> utils(UtilsBoss::QueryUtils<ISelectionUtils>());
  if (!db || !utils) return {};
  InterfacePtr<ISelectionManager> selection(utils->QueryDocumentSelection(db));
  return selection ? selection->GetSelectedPageItems() : UIDList();
}
}  // namespace

bool16 PageItemDragDropSource::WillDrag(const MouseEvent&) const {
  return SelectedItems(this).IsEmpty() ? kFalse : kTrue;
}

bool16 PageItemDragDropSource::DoAddDragContent(IDragDropController* controller) {
  UIDList items = SelectedItems(this);
  if (items.IsEmpty() || !controller) return kFalse;
  InterfacePtr<IDataExchangeHandler> handler(controller->QueryHandler(kPageItemFlavor));
  InterfacePtr<IUIDListData> data(handler, IID_IPAGEITEMLISTDATA);
  if (!data) return kFalse;
  // The list is filled before the flavor is promised, since a handler without data counts as
  // empty.
  data->Set(items);
  controller->SetSourceHandler(handler);
  DragItemID item = controller->AddDragItem();
  // The promise decides the result: if AddDragItem gave kInvalidDragItem, PromiseFlavor answers
  // kFalse and the drag ends.
  return controller->PromiseFlavor(item, kPageItemFlavor);
}
