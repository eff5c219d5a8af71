/*
 * Lets a layout page item start a drag for the panel and fills that drag with the selected items.
 * WillDrag is the gate and DoAddDragContent gathers the list; both read it through the layout
 * selection suite, and the item pressed is not itself looked at.
 */
#include "ui/dragdrop/LinksetsUISplineDragDropSource.h"

#include "host/core/InterfacePtr.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ISelectionManager.h"
#include "host/utils/ISelectionUtils.h"
#include "host/utils/UtilsBoss.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelUtils.h"
#include "model/suite/ILinksetsLayoutSelectionSuite.h"
#include "ui/dragdrop/LinksetsUIDragContent.h"
#include "ui/panel/LinksetsUIFrontDocument.h"
#include "ui/resources/LinksetsUIID.h"

bool16 LinksetsUISplineDragDropSource::WillDrag(const MouseEvent&) const {
  InterfacePtr<IPanelUtils> panelUtils(UtilsBoss::QueryUtils<IPanelUtils>());
  InterfacePtr<IControlView> panel(panelUtils ? panelUtils->QueryPanelByWidgetID(kLinksetsUIPanelWidgetID) : nullptr);
  IActiveContext* context = LinksetsUIActiveContext();
  if (!panel || !context) return kFalse;
  InterfacePtr<ILinksetsLayoutSelectionSuite> suite(context->GetContextSelection(), UseDefaultIID());
  return suite && !suite->GetSelectedItems().IsEmpty() ? kTrue : kFalse;
}

// Reads the selection again and doesn't rely on what WillDrag saw. The list is built on the front
// document's database, and a missing selection or suite leaves it empty, which ends the drag with
// kFalse.
bool16 LinksetsUISplineDragDropSource::DoAddDragContent(IDragDropController* controller) {
  IDataBase* db = LinksetsUIFrontDataBase();
  if (!db) return kFalse;
  UIDList dragged(db);
  InterfacePtr<ISelectionUtils> selectionUtils(UtilsBoss::QueryUtils<ISelectionUtils>());
  InterfacePtr<ISelectionManager> selection(selectionUtils ? selectionUtils->QueryActiveSelection() : nullptr);
  InterfacePtr<ILinksetsLayoutSelectionSuite> suite(selection, UseDefaultIID());
  if (suite) dragged.Append(suite->GetSelectedItems());
  if (dragged.IsEmpty()) return kFalse;
  return LinksetsUIAddDragContent(controller, kLinksetsUISplineFlavor, dragged);
}
