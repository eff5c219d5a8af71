#include "ui/actions/LinksetsUIActionComponent.h"

#include <optional>
#include <vector>

#include "host/actions/IActionStateList.h"
#include "host/alerts/CAlert.h"
#include "host/command/CmdUtils.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IUIDData.h"
#include "host/data/IUIDRefData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IDocument.h"
#include "host/layout/IHierarchy.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ISelectionManager.h"
#include "host/utils/ILayoutUtils.h"
#include "host/utils/UtilsBoss.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/IPanelUtils.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/UIDNodeID.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/manager/ILinksetsManager.h"
#include "model/resources/LinksetsID.h"
#include "model/suite/ILinksetsLayoutSelectionSuite.h"
#include "ui/panel/LinksetsUIPanelCreate.h"
#include "ui/panel/LinksetsUIPanelTree.h"
#include "ui/resources/LinksetsUIID.h"
#include "ui/resources/LinksetsUIStringKeys.h"
#include "ui/tracking/LinksetsUIOneSpread.h"

namespace {

// Widgets of the panel are searched at any depth.
constexpr int32 kAnyDepth = 9999;

// The document database of the active context, or nullptr.
IDataBase* ContextDataBase(IActiveContext* context) {
  IDocument* document = context ? context->GetContextDocument() : nullptr;
  if (!document) return nullptr;
  InterfacePtr<IDocument> checked(document, IID_IDOCUMENT);
  return checked ? GetDataBase(checked) : nullptr;
}

bool IsPanelMenu(IPMUnknown* widget) { return widget && GetClass(widget) == kLinksetsUIPanelWidgetBoss; }

InterfacePtr<IControlView> FindPanel() {
  InterfacePtr<IPanelUtils> panels(UtilsBoss::QueryUtils<IPanelUtils>());
  return InterfacePtr<IControlView>(panels ? panels->QueryPanelByWidgetID(kLinksetsUIPanelWidgetID) : nullptr);
}

InterfacePtr<IControlView> FindInPanel(IControlView* panel, WidgetID id) {
  InterfacePtr<IPanelControlData> widgets(panel, UseDefaultIID());
  IControlView* found = widgets ? widgets->FindWidget(id, kAnyDepth) : nullptr;
  if (found) found->AddRef();
  return InterfacePtr<IControlView>(found);
}

// The nodes selected in the panel's tree, in the tree's order; nullopt when
// the tree view or its selection can't be had.
std::optional<NodeIDList> TreeSelection(IControlView* panel) {
  InterfacePtr<IControlView> tree = FindInPanel(panel, kLinksetsUITreeViewWidgetID);
  InterfacePtr<ITreeViewController> selection(tree, UseDefaultIID());
  if (!selection) return std::nullopt;
  return LinksetsUIInTreeOrder(tree, selection->GetSelectedItems());
}

// The UIDs of the selected nodes up to the first node that is not a UID node.
std::vector<UID> LeadingUIDs(const NodeIDList& nodes) {
  std::vector<UID> uids;
  for (const NodeID& node : nodes) {
    const UIDNodeID* uidNode = UIDNodeID::From(node);
    if (!uidNode) break;
    uids.push_back(uidNode->GetUID());
  }
  return uids;
}

InterfacePtr<ILinksetsLayoutSelectionSuite> LayoutSuite(IActiveContext* context) {
  return InterfacePtr<ILinksetsLayoutSelectionSuite>(context->GetContextSelection(), UseDefaultIID());
}

// The layout selection; empty when the selection offers no suite.
UIDList LayoutItems(IActiveContext* context) {
  InterfacePtr<ILinksetsLayoutSelectionSuite> suite = LayoutSuite(context);
  return suite ? suite->GetSelectedItems() : UIDList();
}

InterfacePtr<ILinksetsManager> Manager(IDataBase* db) {
  return InterfacePtr<ILinksetsManager>(db, kDocumentRootUID, IID_ILINKSETSMANAGER);
}

bool IsLinkset(IDataBase* db, UID uid) { return db->GetClass(uid) == kLinksetBoss; }

bool HasParentLinkset(const ILinksetsManager* manager, UID item) {
  return manager->GetParentLinkset(item) != kInvalidUID;
}

// The entries of `uids` that lie directly in a linkset, in order.
UIDList WithParentLinkset(IDataBase* db, const std::vector<UID>& uids, bool stopAtFirst) {
  UIDList found(db);
  InterfacePtr<ILinksetsManager> manager = Manager(db);
  if (!manager) return found;
  for (UID uid : uids) {
    if (!HasParentLinkset(manager, uid)) continue;
    found.Append(uid);
    if (stopAtFirst) break;
  }
  return found;
}

// The linksets whose items are all in `selection`, by a walk over a working
// copy of it: an item visited strikes out the items of its parent linkset as
// far as they are still there, and the linkset counts when all of them were.
// Struck items are not visited again, so a linkset is found once at most and
// the order of the selection decides between a linkset and one nested in it.
UIDList FullySelectedLinksets(IDataBase* db, const UIDList& selection, bool stopAtFirst) {
  UIDList found(db);
  InterfacePtr<ILinksetsManager> manager = Manager(db);
  if (!manager) return found;
  const std::vector<UID>& work = selection.UIDs();
  std::vector<bool> struck(work.size(), false);
  auto strike = [&](UID item) {
    for (std::size_t i = 0; i < work.size(); ++i)
      if (!struck[i] && work[i] == item) {
        struck[i] = true;
        return true;
      }
    return false;
  };
  for (std::size_t next = 0; next < work.size(); ++next) {
    if (struck[next]) continue;
    UID parent = manager->GetParentLinkset(work[next]);
    if (parent == kInvalidUID) continue;
    UIDList items(db);
    manager->CollectLinksetItems(parent, &items);
    bool whole = true;
    for (UID item : items.UIDs())
      if (!strike(item)) {
        whole = false;
        break;
      }
    if (!whole) continue;
    found.Append(parent);
    if (stopAtFirst) break;
  }
  return found;
}

// Makes a command of class `cls` with `items` (and `target` in its UIDRef
// data when given) and processes it; false when it can't be made or fails
// (and was rolled back).
bool Process(ClassID cls, const UIDList& items, const UIDRef* target = nullptr) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
  if (!command) return false;
  if (target) {
    InterfacePtr<IUIDRefData> data(command, UseDefaultIID());
    if (!data) return false;
    data->Set(*target);
  }
  command->SetItemList(items);
  return CmdUtils::ProcessCommand(command) == kSuccess;
}

// ---- Doing: true when the action did its work ----

bool CreateLinkset(IActiveContext* context, IDataBase* db, IPMUnknown* widget) {
  if (IsPanelMenu(widget)) {
    // What the panel's Create button does, when the button would take a
    // press.
    InterfacePtr<IControlView> panel = FindPanel();
    InterfacePtr<IControlView> button = FindInPanel(panel, kLinksetsUICreateButtonWidgetID);
    if (!button || !button->IsVisible() || !button->IsEnabled()) return false;
    InterfacePtr<IPanelControlData> widgets(panel, UseDefaultIID());
    return LinksetsUIPanelCreate(widgets, db);
  }
  UIDList items = LayoutItems(context);
  if (items.IsEmpty()) items = UIDList(db);
  UIDRef target;
  if (!items.IsEmpty()) {
    InterfacePtr<IHierarchy> first(items.GetDataBase(), items[0], IID_IHIERARCHY);
    if (!first) return false;
    target = UIDRef(db, first->GetSpreadUID());
  } else {
    InterfacePtr<ILayoutUtils> layout(UtilsBoss::QueryUtils<ILayoutUtils>());
    InterfacePtr<ILayoutView> view(layout ? layout->QueryFrontLayoutView() : nullptr);
    if (!view) return false;
    target = view->GetCurrentSpreadRef();
  }
  // The same checks as every other way of making a linkset.
  if (!LinksetsUIOneSpread::AllOn(items, target.GetUID())) {
    CAlert::WarningAlert(PMString(kLinksetsUIDifferentSpreadAlertKey));
    return false;
  }
  InterfacePtr<ILinksetsManager> manager = Manager(db);
  if (!manager || !manager->PrepareItemsForLinkset(&items, target)) return false;
  return Process(kLinksetsCreateGroupCmdBoss, items, &target);
}

bool LinkToLinkset(IActiveContext* context, IDataBase* db) {
  InterfacePtr<IControlView> panel = FindPanel();
  if (!panel) return false;
  std::optional<NodeIDList> nodes = TreeSelection(panel);
  if (!nodes || nodes->size() != 1) return false;
  const UIDNodeID* node = UIDNodeID::From(nodes->front());
  if (!node || !IsLinkset(db, node->GetUID())) return false;
  InterfacePtr<ILinksetsLayoutSelectionSuite> suite = LayoutSuite(context);
  if (!suite) return false;
  UIDRef target(db, node->GetUID());
  // The entry is enabled by a free item on the linkset's spread; what lies on
  // other spreads stays out (a linkset holds the items of one spread).
  UIDList items = LinksetsUIOneSpread::OnlyOn(suite->GetSelectedItems(),
                                              LinksetsUIOneSpread::SpreadOf(db, target.GetUID()));
  if (items.IsEmpty()) return false;
  InterfacePtr<ILinksetsManager> manager = Manager(db);
  if (!manager || !manager->PrepareItemsForLinkset(&items, target)) return false;
  return Process(kLinksetsLinkToGroupCmdBoss, items, &target);
}

bool UnlinkObjects(IActiveContext* context, IDataBase* db, IPMUnknown* widget) {
  UIDList items(db);
  if (IsPanelMenu(widget)) {
    InterfacePtr<IControlView> panel = FindPanel();
    std::optional<NodeIDList> nodes = panel ? TreeSelection(panel) : std::nullopt;
    if (!nodes) return false;
    items = WithParentLinkset(db, LeadingUIDs(*nodes), false);
  } else {
    items = WithParentLinkset(db, LayoutItems(context).UIDs(), false);
  }
  return !items.IsEmpty() && Process(kLinksetsUnlinkFromGroupCmdBoss, items);
}

bool Ungroup(IActiveContext* context, IDataBase* db, IPMUnknown* widget) {
  UIDList linksets(db);
  if (IsPanelMenu(widget)) {
    InterfacePtr<IControlView> panel = FindPanel();
    std::optional<NodeIDList> nodes = panel ? TreeSelection(panel) : std::nullopt;
    if (!nodes) return false;
    for (UID uid : LeadingUIDs(*nodes))
      if (IsLinkset(db, uid)) linksets.Append(uid);
  } else {
    linksets = FullySelectedLinksets(db, LayoutItems(context), false);
  }
  return !linksets.IsEmpty() && Process(kLinksetsDropGroupCmdBoss, linksets);
}

bool UngroupAll(IDataBase* db) {
  InterfacePtr<ILinksetsGroupListData> list(db, kDocumentRootUID, IID_ILINKSETSGROUPLISTDATA);
  if (!list) return false;
  UIDList all = *list->GetLinksets();  // the drop command changes the list it works through
  return Process(kLinksetsDropGroupCmdBoss, all);
}

// ---- Enabling: true/false sets the state, nullopt keeps the host's ----

using Enabling = std::optional<bool>;

Enabling CreateLinksetEnabled(IPMUnknown* widget) {
  if (!IsPanelMenu(widget)) return true;
  // From the panel menu it presses the Create button: it can do what the
  // button can.
  InterfacePtr<IControlView> button = FindInPanel(FindPanel(), kLinksetsUICreateButtonWidgetID);
  if (!button) return false;
  return button->IsEnabled() ? true : false;
}

Enabling LinkToLinksetEnabled(IActiveContext* context, IDataBase* db) {
  InterfacePtr<IControlView> panel = FindPanel();
  if (!panel) return false;
  std::optional<NodeIDList> nodes = TreeSelection(panel);
  if (!nodes) return std::nullopt;
  if (nodes->size() != 1) return false;
  const UIDNodeID* node = UIDNodeID::From(nodes->front());
  if (!node) return std::nullopt;
  if (!IsLinkset(db, node->GetUID())) return false;
  InterfacePtr<ILinksetsLayoutSelectionSuite> suite = LayoutSuite(context);
  if (!suite) return false;
  InterfacePtr<IUIDData> spread(db, node->GetUID(), IID_IUIDDATA);
  if (!spread) return std::nullopt;
  InterfacePtr<ILinksetsManager> manager = Manager(db);
  if (!manager) return false;
  // One free item on the linkset's spread is enough.
  UIDList items = suite->GetSelectedItems();
  for (int32 i = 0; i < items.Length(); ++i) {
    InterfacePtr<IHierarchy> hierarchy(items.GetDataBase(), items[i], IID_IHIERARCHY);
    if (!hierarchy) return false;
    if (!HasParentLinkset(manager, items[i]) && hierarchy->GetSpreadUID() == spread->GetUID()) return true;
  }
  return false;
}

Enabling UnlinkObjectsEnabled(IActiveContext* context, IDataBase* db, IPMUnknown* widget) {
  if (IsPanelMenu(widget)) {
    InterfacePtr<IControlView> panel = FindPanel();
    std::optional<NodeIDList> nodes = panel ? TreeSelection(panel) : std::nullopt;
    if (!nodes) return std::nullopt;
    return !WithParentLinkset(db, LeadingUIDs(*nodes), true).IsEmpty();
  }
  InterfacePtr<ILinksetsLayoutSelectionSuite> suite = LayoutSuite(context);
  if (!suite) return false;
  return !WithParentLinkset(db, suite->GetSelectedItems().UIDs(), true).IsEmpty();
}

Enabling UngroupEnabled(IActiveContext* context, IDataBase* db, IPMUnknown* widget) {
  if (IsPanelMenu(widget)) {
    InterfacePtr<IControlView> panel = FindPanel();
    std::optional<NodeIDList> nodes = panel ? TreeSelection(panel) : std::nullopt;
    if (!nodes) return std::nullopt;
    for (UID uid : LeadingUIDs(*nodes))
      if (IsLinkset(db, uid)) return true;
    return false;
  }
  InterfacePtr<ILinksetsLayoutSelectionSuite> suite = LayoutSuite(context);
  if (!suite) return false;
  return !FullySelectedLinksets(db, suite->GetSelectedItems(), true).IsEmpty();
}

Enabling UngroupAllEnabled(IDataBase* db) {
  InterfacePtr<ILinksetsGroupListData> list(db, kDocumentRootUID, IID_ILINKSETSGROUPLISTDATA);
  if (!list) return std::nullopt;
  return list->GetCount() > 0;
}

}  // namespace

void LinksetsUIActionComponent::UpdateActionStates(IActiveContext* context, IActionStateList* list, PMPoint,
                                                   IPMUnknown* widget) {
  if (!context || !list) return;
  IDataBase* db = ContextDataBase(context);
  if (!db) return;
  for (int32 n = 0; n < list->Length(); ++n) {
    ActionID action = list->GetNthAction(n);
    Enabling enabled;
    if (action == kLinksetsUICreateLinksetActionID)
      enabled = CreateLinksetEnabled(widget);
    else if (action == kLinksetsUILinkToLinksetActionID)
      enabled = LinkToLinksetEnabled(context, db);
    else if (action == kLinksetsUIUnlinkObjectsActionID)
      enabled = UnlinkObjectsEnabled(context, db, widget);
    else if (action == kLinksetsUIUngroupActionID)
      enabled = UngroupEnabled(context, db, widget);
    else if (action == kLinksetsUIUngroupAllActionID)
      enabled = UngroupAllEnabled(db);
    if (enabled)
      list->SetNthActionState(n, *enabled ? IActionStateList::kEnabledAction : IActionStateList::kDisabledAction);
  }
}

bool16 LinksetsUIActionComponent::DoAction(IActiveContext* context, ActionID action, PMPoint, IPMUnknown* widget) {
  IDataBase* db = ContextDataBase(context);
  if (!db) return kFalse;
  bool done = false;
  if (action == kLinksetsUICreateLinksetActionID)
    done = CreateLinkset(context, db, widget);
  else if (action == kLinksetsUILinkToLinksetActionID)
    done = LinkToLinkset(context, db);
  else if (action == kLinksetsUIUnlinkObjectsActionID)
    done = UnlinkObjects(context, db, widget);
  else if (action == kLinksetsUIUngroupActionID)
    done = Ungroup(context, db, widget);
  else if (action == kLinksetsUIUngroupAllActionID)
    done = UngroupAll(db);
  return done ? kTrue : kFalse;
}
