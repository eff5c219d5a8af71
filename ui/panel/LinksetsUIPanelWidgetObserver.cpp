#include "ui/panel/LinksetsUIPanelWidgetObserver.h"

#include "host/alerts/CAlert.h"
#include "host/command/CmdUtils.h"
#include "host/data/IUIDData.h"
#include "host/data/IUIDRefData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/notify/ISubject.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ISelectionManager.h"
#include "host/utils/ILayoutUtils.h"
#include "host/utils/UtilsBoss.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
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
  return items.GetDataBase() == db ? items : UIDList(db);
}

UID FrontViewSpread(IDataBase* db) {
  InterfacePtr<ILayoutUtils> layout(UtilsBoss::QueryUtils<ILayoutUtils>());
  InterfacePtr<ILayoutView> view(layout ? layout->QueryFrontLayoutView() : nullptr);
  if (!view) return kInvalidUID;
  UIDRef spread = view->GetCurrentSpreadRef();
  return spread.GetDataBase() == db ? spread.GetUID() : kInvalidUID;
}

}  // namespace

LinksetsUIPanelWidgetObserver::LinksetsUIPanelWidgetObserver(IPMUnknown* boss)
    : CWidgetObserver(boss, IID_ILINKSETSUIPANELWIDGETOBSERVER) {}

void LinksetsUIPanelWidgetObserver::AutoAttach() {
  CWidgetObserver::AutoAttach();
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  AttachToWidget(kLinksetsUITreeViewWidgetID, IID_ITREEVIEWCONTROLLER, panel);
  AttachToWidget(kLinksetsUICreateButtonWidgetID, IID_IBUTTONSTATEDATA, panel);
  AttachToWidget(kLinksetsUIDeleteButtonWidgetID, IID_IBUTTONSTATEDATA, panel);
  // The buttons start as the (empty) tree selection allows.
  UpdateButtonStates();
}

void LinksetsUIPanelWidgetObserver::AutoDetach() {
  CWidgetObserver::AutoDetach();
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  DetachFromWidget(kLinksetsUITreeViewWidgetID, IID_ITREEVIEWCONTROLLER, panel);
  DetachFromWidget(kLinksetsUICreateButtonWidgetID, IID_IBUTTONSTATEDATA, panel);
  DetachFromWidget(kLinksetsUIDeleteButtonWidgetID, IID_IBUTTONSTATEDATA, panel);
}

void LinksetsUIPanelWidgetObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                                           void*) {
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  IDataBase* db = LinksetsUIFrontDataBase();
  if (!panel) return;
  InterfacePtr<IControlView> source(theSubject, IID_ICONTROLVIEW);
  const WidgetID widget = source ? source->GetWidgetID() : kInvalidWidgetID;
  if (protocol == IID_IBUTTONSTATEDATA && theChange == kTrueStateMessage) {
    if (!db) return;
    if (widget == kLinksetsUICreateButtonWidgetID)
      CreateLinkset(panel, db);
    else if (widget == kLinksetsUIDeleteButtonWidgetID)
      DeleteLinksets(panel, db);
  } else if (protocol == IID_ITREEVIEWCONTROLLER && widget == kLinksetsUITreeViewWidgetID &&
             (theChange == kListSelectionChangedMessage || theChange == kListSelectionChangedByUserMessage)) {
    UpdateButtonStates();
  }
}

void LinksetsUIPanelWidgetObserver::LazyUpdate(ISubject*, const PMIID&, const LazyNotificationData*) {
  UpdateButtonStates();
}

void LinksetsUIPanelWidgetObserver::CreateLinkset(IPanelControlData* panel, IDataBase* db) const {
  UIDList items = SelectedLayoutItems(db);
  UID sourceSpread;
  if (!items.IsEmpty()) {
    InterfacePtr<IHierarchy> first(db, items[0], IID_IHIERARCHY);
    sourceSpread = first ? first->GetSpreadUID() : kInvalidUID;
  } else {
    sourceSpread = FrontViewSpread(db);
  }

  const NodeIDList nodes = LinksetsUISelectedNodes(panel);
  if (nodes.size() > 1) return;
  UIDRef target;
  if (nodes.size() == 1) {
    const UIDNodeID* node = UIDNodeID::From(nodes[0]);
    if (!node) return;
    const UID uid = node->GetUID();
    UID targetSpread = uid;
    if (!IsSpreadClass(db->GetClass(uid))) {
      InterfacePtr<IUIDData> recorded(db, uid, IID_IUIDDATA);
      if (!recorded) return;
      targetSpread = recorded->GetUID();
    }
    if (!items.IsEmpty() && sourceSpread != targetSpread) {
      CAlert::WarningAlert(PMString(kLinksetsUIDifferentSpreadAlertKey));
      return;
    }
    target = UIDRef(db, uid);
  } else {
    if (sourceSpread == kInvalidUID) return;
    target = UIDRef(db, sourceSpread);
  }
  // A linkset holds the items of one spread: all of them, not only the first,
  // must lie on the source spread.
  if (!LinksetsUIOneSpread::AllOn(items, sourceSpread)) {
    CAlert::WarningAlert(PMString(kLinksetsUIDifferentSpreadAlertKey));
    return;
  }

  InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, IID_ILINKSETSMANAGER);
  if (!manager || !manager->PrepareItemsForLinkset(&items, target)) return;
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kLinksetsCreateGroupCmdBoss));
  InterfacePtr<IUIDRefData> commandTarget(command, IID_IUIDREFDATA);
  if (!command || !commandTarget) return;
  command->SetItemList(items);
  commandTarget->Set(target);
  CmdUtils::ProcessCommand(command);
}

void LinksetsUIPanelWidgetObserver::DeleteLinksets(IPanelControlData* panel, IDataBase* db) const {
  const NodeIDList nodes = LinksetsUISelectedNodesInTreeOrder(panel);
  if (nodes.empty()) return;
  UIDList list(db);
  for (const NodeID& node : nodes) {
    const UIDNodeID* uidNode = UIDNodeID::From(node);
    if (!uidNode) break;
    list.Append(uidNode->GetUID());
  }
  InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, IID_ILINKSETSMANAGER);
  if (list.IsEmpty() || !manager) return;
  InterfacePtr<ICommand> command;
  if (manager->GetParentLinkset(list[0]) == kInvalidUID) {
    UIDList linksets(db);
    for (UID uid : list.UIDs())
      if (db->GetClass(uid) == kLinksetBoss) linksets.Append(uid);
    command.reset(CmdUtils::CreateCommand(kLinksetsDropGroupCmdBoss));
    if (command) command->SetItemList(linksets);
  } else {
    command.reset(CmdUtils::CreateCommand(kLinksetsUnlinkFromGroupCmdBoss));
    if (command) command->SetItemList(list);
  }
  if (command && CmdUtils::ProcessCommand(command) == kSuccess) UpdateButtonStates();
}

void LinksetsUIPanelWidgetObserver::UpdateButtonStates() const {
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  if (!panel) return;
  IDataBase* db = LinksetsUIFrontDataBase();
  const NodeIDList nodes = LinksetsUISelectedNodesInTreeOrder(panel);
  const std::size_t n = nodes.size();
  bool holdsLinksetOrSpread = false;
  bool noSpread = true;
  bool holdsLinkset = false;
  for (const NodeID& node : nodes) {
    const UIDNodeID* uidNode = UIDNodeID::From(node);
    if (!uidNode) break;
    const ClassID cls = db ? db->GetClass(uidNode->GetUID()) : kInvalidClass;
    if (cls == kLinksetBoss || IsSpreadClass(cls)) holdsLinksetOrSpread = true;
    if (cls == kLinksetBoss) holdsLinkset = true;
    if (IsSpreadClass(cls)) noSpread = false;
  }
  // Delete unlinks when the first node lies in a linkset, else dissolves the
  // linksets among the nodes: with neither (a host group's member alone) it
  // could do nothing.
  bool deleteCanAct = false;
  if (db && n > 0 && noSpread) {
    InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, IID_ILINKSETSMANAGER);
    const UIDNodeID* first = UIDNodeID::From(nodes[0]);
    deleteCanAct = manager && first && (manager->GetParentLinkset(first->GetUID()) != kInvalidUID || holdsLinkset);
  }
  // Without a document neither button has anything to act on.
  if (IControlView* create = panel->FindWidget(kLinksetsUICreateButtonWidgetID))
    create->Enable(db && ((n == 1 && holdsLinksetOrSpread) || n == 0) ? kTrue : kFalse);
  if (IControlView* remove = panel->FindWidget(kLinksetsUIDeleteButtonWidgetID))
    remove->Enable(deleteCanAct ? kTrue : kFalse);
}
