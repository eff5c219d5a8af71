/*
 * Turns clicks on the panel's two buttons into linkset work on the front document, and enables
 * each button to suit the tree selection. Attaching subscribes to the tree view and both buttons;
 * their broadcasts arrive in Update, which tells them apart by protocol and sending widget. No
 * button state is stored here: it is worked out afresh from the tree and the database on
 * attaching, after selection changes and lazy notifications, and after a successful delete.
 */
#include "ui/panel/LinksetsUIPanelWidgetObserver.h"

#include "host/command/CmdUtils.h"
#include "host/db/IDataBase.h"
#include "host/notify/ISubject.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/UIDNodeID.h"
#include "model/manager/ILinksetsManager.h"
#include "ui/panel/LinksetsUIFrontDocument.h"
#include "ui/panel/LinksetsUIPanelCreate.h"
#include "ui/panel/LinksetsUIPanelTree.h"
#include "ui/resources/LinksetsUIID.h"

namespace {

// Master spreads count as spreads: either kind enables Create when selected alone, and either
// rules Delete out.
bool IsSpreadClass(ClassID cls) { return cls == kSpreadBoss || cls == kMasterPagesBoss; }

// The tree view and the buttons lie in the holders that are the panel's own
// widgets: found within one level below those, never among the tree's rows.
constexpr int32 kPanelWidgetLevels = 1;

}  // namespace

LinksetsUIPanelWidgetObserver::LinksetsUIPanelWidgetObserver(IPMUnknown* boss)
    : CWidgetObserver(boss, IID_ILINKSETSUIPANELWIDGETOBSERVER) {}

void LinksetsUIPanelWidgetObserver::AutoAttach() {
  CWidgetObserver::AutoAttach();
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  // AutoDetach must name the same widgets, protocols and search depth as these three calls, so
  // change both lists together.
  AttachToWidget(kLinksetsUITreeViewWidgetID, IID_ITREEVIEWCONTROLLER, panel, kPanelWidgetLevels);
  AttachToWidget(kLinksetsUICreateButtonWidgetID, IID_IBUTTONSTATEDATA, panel, kPanelWidgetLevels);
  AttachToWidget(kLinksetsUIDeleteButtonWidgetID, IID_IBUTTONSTATEDATA, panel, kPanelWidgetLevels);
  // The buttons start as the (empty) tree selection allows.
  UpdateButtonStates();
}

void LinksetsUIPanelWidgetObserver::AutoDetach() {
  CWidgetObserver::AutoDetach();
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  DetachFromWidget(kLinksetsUITreeViewWidgetID, IID_ITREEVIEWCONTROLLER, panel, kPanelWidgetLevels);
  DetachFromWidget(kLinksetsUICreateButtonWidgetID, IID_IBUTTONSTATEDATA, panel, kPanelWidgetLevels);
  DetachFromWidget(kLinksetsUIDeleteButtonWidgetID, IID_IBUTTONSTATEDATA, panel, kPanelWidgetLevels);
}

void LinksetsUIPanelWidgetObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                                           void*) {
  InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
  IDataBase* db = LinksetsUIFrontDataBase();
  if (!panel) return;
  InterfacePtr<IControlView> source(theSubject, IID_ICONTROLVIEW);
  // A sender without a control view gets the invalid ID, which matches none of the branches below.
  const WidgetID widget = source ? source->GetWidgetID() : kInvalidWidgetID;
  if (protocol == IID_IBUTTONSTATEDATA && theChange == kTrueStateMessage) {
    if (!db) return;
    if (widget == kLinksetsUICreateButtonWidgetID)
      LinksetsUIPanelCreate(panel, db);
    else if (widget == kLinksetsUIDeleteButtonWidgetID)
      DeleteLinksets(panel, db);
  } else if (protocol == IID_ITREEVIEWCONTROLLER && widget == kLinksetsUITreeViewWidgetID &&
             (theChange == kListSelectionChangedMessage || theChange == kListSelectionChangedByUserMessage)) {
    // Selection changes made by code count as well as the user's, so the buttons also follow a
    // selection set by the program.
    UpdateButtonStates();
  }
}

// The notification's content is not needed, since the update reads the current selection and
// classes itself.
void LinksetsUIPanelWidgetObserver::LazyUpdate(ISubject*, const PMIID&, const LazyNotificationData*) {
  UpdateButtonStates();
}

// Tree order matters here: the first node alone decides between dissolving and unlinking, whatever
// order the nodes were selected in.
void LinksetsUIPanelWidgetObserver::DeleteLinksets(IPanelControlData* panel, IDataBase* db) const {
  const NodeIDList nodes = LinksetsUISelectedNodesInTreeOrder(panel);
  if (nodes.empty()) return;
  UIDList list(db);
  for (const NodeID& node : nodes) {
    const UIDNodeID* uidNode = UIDNodeID::From(node);
    // The list ends at the first node that is no UID node; nodes after it are not acted on.
    if (!uidNode) break;
    list.Append(uidNode->GetUID());
  }
  InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, IID_ILINKSETSMANAGER);
  if (list.IsEmpty() || !manager) return;
  InterfacePtr<ICommand> command;
  // Example: a top-level linkset L and its member P are selected. The list is [L, P], L has no
  // parent, so the drop command receives only [L]; P is filtered out by its class.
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
  // Counts every selected node, including any the loop below stops short of.
  const std::size_t n = nodes.size();
  bool holdsLinksetOrSpread = false;
  bool noSpread = true;
  bool holdsLinkset = false;
  for (const NodeID& node : nodes) {
    const UIDNodeID* uidNode = UIDNodeID::From(node);
    if (!uidNode) break;
    // Without a document no class can match, so the flags keep their starting values.
    const ClassID cls = db ? db->GetClass(uidNode->GetUID()) : kInvalidClass;
    if (cls == kLinksetBoss || IsSpreadClass(cls)) holdsLinksetOrSpread = true;
    if (cls == kLinksetBoss) holdsLinkset = true;
    if (IsSpreadClass(cls)) noSpread = false;
  }
  // Delete unlinks when the first node lies in a linkset, else dissolves the
  // linksets among the nodes: with neither (a host group's member alone) it
  // could do nothing.
  bool deleteCanAct = false;
  // Tree order makes nodes[0] the same node DeleteLinksets decides by. Example: a page item in no
  // linkset followed by a linkset enables Delete through holdsLinkset; adding a spread to them
  // disables it.
  if (db && n > 0 && noSpread) {
    InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, IID_ILINKSETSMANAGER);
    const UIDNodeID* first = UIDNodeID::From(nodes[0]);
    deleteCanAct = manager && first && (manager->GetParentLinkset(first->GetUID()) != kInvalidUID || holdsLinkset);
  }
  // Without a document neither button has anything to act on.
  if (IControlView* create = panel->FindWidget(kLinksetsUICreateButtonWidgetID, kPanelWidgetLevels))
    create->Enable(db && ((n == 1 && holdsLinksetOrSpread) || n == 0) ? kTrue : kFalse);
  if (IControlView* remove = panel->FindWidget(kLinksetsUIDeleteButtonWidgetID, kPanelWidgetLevels))
    remove->Enable(deleteCanAct ? kTrue : kFalse);
}
