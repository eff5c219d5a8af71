/*
 * Settles a source spread and a target before it changes anything, then makes the linkset by a
 * command. The source comes from the layout selection or else the front view, the target from the
 * selected tree node or else the source spread. Once the two agree, the model's manager prepares
 * the items, and the command receives them together with the target.
 */
#include "ui/panel/LinksetsUIPanelCreate.h"

#include "host/alerts/CAlert.h"
#include "host/command/CmdUtils.h"
#include "host/data/IUIDData.h"
#include "host/data/IUIDRefData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ISelectionManager.h"
#include "host/utils/ILayoutUtils.h"
#include "host/utils/UtilsBoss.h"
#include "host/widgets/UIDNodeID.h"
#include "model/manager/ILinksetsManager.h"
#include "model/suite/ILinksetsLayoutSelectionSuite.h"
#include "ui/panel/LinksetsUIFrontDocument.h"
#include "ui/panel/LinksetsUIPanelTree.h"
#include "ui/resources/LinksetsUIID.h"
#include "ui/resources/LinksetsUIStringKeys.h"
#include "ui/tracking/LinksetsUIOneSpread.h"

namespace {

bool IsSpreadClass(ClassID cls) { return cls == kSpreadBoss || cls == kMasterPagesBoss; }

// The page items selected on the layout; empty when the suite is missing or
// the selection is not one of `db`.
UIDList SelectedLayoutItems(IDataBase* db) {
  IActiveContext* context = LinksetsUIActiveContext();
  InterfacePtr<ILinksetsLayoutSelectionSuite> suite(context ? context->GetContextSelection() : nullptr,
                                                    IID_ILINKSETSLAYOUTSELECTIONSUITE);
  if (!suite) return UIDList(db);
  UIDList items = suite->GetSelectedItems();
  // A UID means something only within its own database, so a selection in another document counts
  // as none.
  return items.GetDataBase() == db ? items : UIDList(db);
}

UID FrontViewSpread(IDataBase* db) {
  InterfacePtr<ILayoutUtils> layout(UtilsBoss::QueryUtils<ILayoutUtils>());
  InterfacePtr<ILayoutView> view(layout ? layout->QueryFrontLayoutView() : nullptr);
  if (!view) return kInvalidUID;
  UIDRef spread = view->GetCurrentSpreadRef();
  // Likewise, a view of another document gives no spread.
  return spread.GetDataBase() == db ? spread.GetUID() : kInvalidUID;
}

}  // namespace

bool LinksetsUIPanelCreate(IPanelControlData* panel, IDataBase* db) {
  UIDList items = SelectedLayoutItems(db);
  UID sourceSpread;
  if (!items.IsEmpty()) {
    // The first item stands for the whole selection here; the others are checked against its
    // spread further down.
    InterfacePtr<IHierarchy> first(db, items[0], IID_IHIERARCHY);
    sourceSpread = first ? first->GetSpreadUID() : kInvalidUID;
  } else {
    sourceSpread = FrontViewSpread(db);
  }

  const NodeIDList nodes = LinksetsUISelectedNodes(panel);
  // With several nodes there would be no single parent for the new linkset.
  if (nodes.size() > 1) return false;
  UIDRef target;
  if (nodes.size() == 1) {
    const UIDNodeID* node = UIDNodeID::From(nodes[0]);
    if (!node) return false;
    const UID uid = node->GetUID();
    UID targetSpread = uid;
    // A spread is its own target spread. Any other node must carry a recorded UID, which is taken
    // as its spread; a node without one ends the attempt with no alert.
    if (!IsSpreadClass(db->GetClass(uid))) {
      InterfacePtr<IUIDData> recorded(db, uid, IID_IUIDDATA);
      if (!recorded) return false;
      targetSpread = recorded->GetUID();
    }
    // Compared only when items are selected. With none, an empty linkset can go into a node on the
    // third spread while the view shows the first.
    if (!items.IsEmpty() && sourceSpread != targetSpread) {
      CAlert::WarningAlert(PMString(kLinksetsUIDifferentSpreadAlertKey));
      return false;
    }
    // The target is the node itself, not its spread, which is what nests the new linkset in a
    // selected one.
    target = UIDRef(db, uid);
  } else {
    // Reached with no node selected: there is neither a usable view nor a spread for the first
    // item, so there is no place for the linkset.
    if (sourceSpread == kInvalidUID) return false;
    target = UIDRef(db, sourceSpread);
  }
  // A linkset holds the items of one spread: all of them, not only the first,
  // must lie on the source spread.
  if (!LinksetsUIOneSpread::AllOn(items, sourceSpread)) {
    CAlert::WarningAlert(PMString(kLinksetsUIDifferentSpreadAlertKey));
    return false;
  }

  InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, IID_ILINKSETSMANAGER);
  // The manager gets the list by address and may change it, so the command must be given the list
  // after this call, not before.
  if (!manager || !manager->PrepareItemsForLinkset(&items, target)) return false;
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kLinksetsCreateGroupCmdBoss));
  InterfacePtr<IUIDRefData> commandTarget(command, IID_IUIDREFDATA);
  if (!command || !commandTarget) return false;
  command->SetItemList(items);
  commandTarget->Set(target);
  return CmdUtils::ProcessCommand(command) == kSuccess;
}

