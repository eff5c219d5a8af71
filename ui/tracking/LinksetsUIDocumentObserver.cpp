#include "ui/tracking/LinksetsUIDocumentObserver.h"

#include <set>
#include <unordered_set>

#include "host/alerts/CAlert.h"
#include "host/command/CmdUtils.h"
#include "host/command/ErrorUtils.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/data/IUIDListData.h"
#include "host/data/IUIDRefData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IDocument.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ISpread.h"
#include "host/notify/ISubject.h"
#include "host/selection/IActiveContext.h"
#include "host/session/ISession.h"
#include "host/text/StringUtils.h"
#include "host/utils/IRefreshUtils.h"
#include "host/utils/UtilsBoss.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/IPanelUtils.h"
#include "host/widgets/ITreeViewHierarchyAdapter.h"
#include "host/widgets/ITreeViewMgr.h"
#include "host/widgets/UIDNodeID.h"
#include "host/data/IUIDData.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/resources/LinksetsStringKeys.h"
#include "ui/resources/LinksetsUIID.h"
#include "ui/resources/LinksetsUIPlugIn.h"
#include "ui/resources/LinksetsUIStringKeys.h"
#include "ui/tracking/LinksetsUIDeepestFirst.h"
#include "ui/tracking/LinksetsUIModelCommands.h"
#include "ui/tracking/LinksetsUIOneSpread.h"
#include "ui/tracking/LinksetsUIPageItemsBelow.h"

namespace {

using LinksetsUIModelCommands::DocumentManager;
using LinksetsUIModelCommands::Run;

constexpr PMIID kProtocols[] = {IID_ILINKSETSGROUPLISTDATA, IID_ICOMMANDCLASSNOTIFY, IID_ICOMMANDPHASENOTIFY};

// Arguments of the two warnings the user can switch off.
constexpr int16 kCancellable = 1;
constexpr int16 kNotCancellable = 0;
constexpr int16 kWarningIcon = 2;
constexpr int16 kOfferDontShowAgain = 1;
// How deep the panel is searched for its tree view.
constexpr int32 kTreeSearchDepth = 9999;
// WarningAlertWithDontShowAgain answers 3 (or more) for cancel.
constexpr int16 kCancelled = 3;

bool IsLinkset(const IDataBase* db, UID uid) { return db && uid != kInvalidUID && db->GetClass(uid) == kLinksetBoss; }

// A copy of the command's item list (empty, of no database, without one).
UIDList ItemsOf(ICommand* command) {
  const UIDList* items = command->GetItemList();
  return items ? *items : UIDList();
}

// The linkset's name, not to be translated (a name may look like a key).
bool NameOf(IDataBase* db, UID linkset, PMString* name) {
  InterfacePtr<IStringData> data(db, linkset, IID_ISTRINGDATA);
  if (!data) return false;
  *name = data->GetString();
  name->SetTranslatable(kFalse);
  return true;
}

}  // namespace

LinksetsUIDocumentObserver::LinksetsUIDocumentObserver(IPMUnknown* boss)
    : CObserver(boss, IID_ILINKSETSUIDOCUMENTOBSERVER) {}

IDataBase* LinksetsUIDocumentObserver::DocumentDataBase() const { return ::GetDataBase(this); }

bool LinksetsUIDocumentObserver::IsFrontDocument() const {
  ISession* session = LinksetsUISession();
  IActiveContext* context = session ? session->GetActiveContext() : nullptr;
  IDocument* front = context ? context->GetContextDocument() : nullptr;
  return front && ::GetDataBase(front) == DocumentDataBase();
}

void LinksetsUIDocumentObserver::AutoAttach() {
  CObserver::AutoAttach();
  InterfacePtr<IDocument> document(this, UseDefaultIID());
  if (!document) return;
  InterfacePtr<ISubject> subject(document, UseDefaultIID());
  if (!subject) return;
  for (PMIID protocol : kProtocols)
    if (!subject->IsAttached(ISubject::kLazyAttachment, this, protocol, IID_ILINKSETSUIDOCUMENTOBSERVER))
      subject->AttachObserver(ISubject::kLazyAttachment, this, protocol, IID_ILINKSETSUIDOCUMENTOBSERVER);
}

void LinksetsUIDocumentObserver::AutoDetach() {
  CObserver::AutoDetach();
  InterfacePtr<IDocument> document(this, UseDefaultIID());
  if (!document) return;
  InterfacePtr<ISubject> subject(document, UseDefaultIID());
  if (!subject) return;
  for (PMIID protocol : kProtocols)
    if (subject->IsAttached(ISubject::kLazyAttachment, this, protocol, IID_ILINKSETSUIDOCUMENTOBSERVER))
      subject->DetachObserver(ISubject::kLazyAttachment, this, protocol, IID_ILINKSETSUIDOCUMENTOBSERVER);
}

void LinksetsUIDocumentObserver::Update(const ClassID& theChange, ISubject*, const PMIID& protocol, void* changedBy) {
  if (protocol == IID_ILINKSETSGROUPLISTDATA) {
    HandleModelChange(theChange, changedBy);
  } else if (protocol == IID_ICOMMANDCLASSNOTIFY) {
    HandleCommandClass(theChange, static_cast<ICommand*>(changedBy));
  } else if (protocol == IID_ICOMMANDPHASENOTIFY) {
    // The host sends its command (an ICommand) as the changed-by object.
    HandleCommandPhase(theChange, static_cast<ICommand*>(changedBy));
  }
}

void LinksetsUIDocumentObserver::BroadcastGroupListChange() {
  InterfacePtr<ISubject> subject(this, UseDefaultIID());
  if (subject) subject->Change(kDocBoss, IID_ILINKSETSGROUPLISTDATA, static_cast<IObserver*>(this));
}

// ---- B. Host command notifications by class ----

void LinksetsUIDocumentObserver::HandleCommandClass(ClassID change, ICommand* command) {
  if (!command) return;
  if (change == kDuplicateSpreadCmdBoss && command->GetCommandState() == ICommand::kDoneAndNotified) {
    BroadcastGroupListChange();
  } else if (change == kDeletePageItemCmdBoss && !ItemsOf(command).IsEmpty() &&
             command->GetCommandState() == ICommand::kNotDone) {
    UnlinkRemovedItems(command);
  }
}

void LinksetsUIDocumentObserver::UnlinkRemovedItems(ICommand* command) {
  const UIDList items = ItemsOf(command);
  IDataBase* db = items.GetDataBase();
  if (!db) return;
  // What lies inside a deleted host group goes with it.
  UIDList removed(db);
  for (UID item : items.UIDs()) {
    if (!removed.Contains(item)) removed.Append(item);
    LinksetsUIPageItemsBelow::Collect(db, item, &removed);
  }
  bool unlinked = false;
  if (UnlinkFromLinksets(db, removed, &unlinked) && unlinked) BroadcastGroupListChange();
}

bool LinksetsUIDocumentObserver::UnlinkFromLinksets(IDataBase* db, const UIDList& items, bool* unlinked) {
  *unlinked = false;
  InterfacePtr<ILinksetsManager> manager = DocumentManager(db);
  if (!manager) return false;
  UIDList toUnlink(db);
  std::unordered_set<UID> queued;
  for (UID item : items.UIDs())
    if (queued.insert(item).second && manager->GetParentLinkset(item) != kInvalidUID) toUnlink.Append(item);
  if (toUnlink.IsEmpty()) return true;
  if (Run(kLinksetsUnlinkFromGroupCmdBoss, toUnlink) != kSuccess) return false;
  *unlinked = true;
  return true;
}

// ---- C. Before and after a host command works ----

void LinksetsUIDocumentObserver::HandleCommandPhase(ClassID change, IPMUnknown* commandObject) {
  if (!commandObject) return;
  const ClassID cls = ::GetClass(commandObject);
  InterfacePtr<ICommand> command(commandObject, IID_ICOMMAND);
  if (!command) return;
  if (cls == kGroupCmdBoss && change == kAfterDoMessage) {
    FollowGrouping(command);
  } else if (cls == kUngroupCmdBoss && change == kBeforeDoMessage) {
    FollowUngrouping(command);
  } else if (cls == kMoveToSpreadCmdBoss && change == kAfterDoMessage) {
    FollowMoveToSpread(command);
  } else if (cls == kMovePageItemsCmdBoss && change == kBeforeDoMessage) {
    FollowMovePageItems(command);
  } else if (cls == kDeleteSpreadCmdBoss || cls == kDeleteMasterSpreadCmdBoss) {
    if (change == kBeforeDoMessage)
      FollowSpreadRemoval(command);
    else
      BroadcastGroupListChange();
  } else if ((cls == kDuplicatePageItemsCmdBoss || cls == kPastePageItemsCmdBoss || cls == kDuplicateSpreadCmdBoss) &&
             change == kAfterDoMessage) {
    FollowCopy(command);
  } else if (cls == kResizePageItemsCmdBoss && change == kAfterDoMessage) {
    RefillResizedRows(command);
  } else if ((cls == kNewSpreadCmdBoss || cls == kMoveSpreadCmdBoss || cls == kNewMasterSpreadCmdBoss ||
              cls == kEditTextCmdBoss) &&
             change == kAfterDoMessage) {
    // A text frame's text names its row in the panel.
    BroadcastGroupListChange();
  }
}

// The copies keep the linksets their originals wholly made up. A copy of the
// linksets that fails fails the host command: copies are not left without
// their linksets.
void LinksetsUIDocumentObserver::FollowCopy(ICommand* command) {
  InterfacePtr<IUIDListData> originals(command, IID_ICOPIEDORIGINALSDATA);
  InterfacePtr<IUIDListData> copies(command, IID_ICOPIESDATA);
  if (!originals || !copies || !originals->GetItemList() || !copies->GetItemList() ||
      originals->GetItemList()->IsEmpty())
    return;
  InterfacePtr<ICommand> copy(CmdUtils::CreateCommand(kLinksetsCopyGroupCmdBoss));
  InterfacePtr<IUIDListData> copyOriginals(copy, IID_IUIDLISTDATA);
  if (!copy || !copyOriginals) {
    ErrorUtils::PMSetGlobalErrorCode(kFailure, nullptr, nullptr, nullptr);
    return;
  }
  copy->SetItemList(*copies->GetItemList());
  copyOriginals->Set(*originals->GetItemList());
  if (CmdUtils::ProcessCommand(copy) != kSuccess) ErrorUtils::PMSetGlobalErrorCode(kFailure, nullptr, nullptr, nullptr);
}

// C1: the new host group takes the place of its parts in their linkset; parts
// of different linksets (or some in none) need the user's consent.
void LinksetsUIDocumentObserver::FollowGrouping(ICommand* command) {
  InterfacePtr<IUIDListData> grouped(command, IID_IGROUPCMDDATA);
  if (!grouped || !grouped->GetItemList()) return;
  const UIDList items = *grouped->GetItemList();
  IDataBase* db = items.GetDataBase();
  InterfacePtr<ILinksetsManager> manager = DocumentManager(db);
  if (!manager || items.IsEmpty()) return;

  const UID first = manager->GetParentLinkset(items[0]);
  bool uniform = true;
  UIDList inLinksets(db);
  for (UID item : items.UIDs()) {
    UID parent = manager->GetParentLinkset(item);
    if (parent != first) uniform = false;
    if (parent != kInvalidUID) inLinksets.Append(item);
  }

  if (!uniform) {
    int16 pressed = CAlert::ModalAlert(PMString(kLinksetsUINewGroupItemInLinksetAlertKey), PMString("Yes"),
                                       PMString("No"), kNullString, 1, 2);
    if (pressed == 1)
      Run(kLinksetsUnlinkFromGroupCmdBoss, inLinksets);
    else
      ErrorUtils::PMSetGlobalErrorCode(kFailure, nullptr, nullptr, nullptr);
    return;
  }
  if (first == kInvalidUID) return;
  if (Run(kLinksetsUnlinkFromGroupCmdBoss, items) != kSuccess) return;
  const UIDList after = ItemsOf(command);
  if (after.IsEmpty()) return;
  Run(kLinksetsLinkToGroupCmdBoss, UIDList(UIDRef(db, after[0])), UIDRef(db, first));
}

// C2: every host group about to be dissolved that is a linkset member is
// replaced in its linkset by its children. Each group of the command is
// handled, so that no linkset keeps a group that no longer exists.
void LinksetsUIDocumentObserver::FollowUngrouping(ICommand* command) {
  const UIDList items = ItemsOf(command);
  IDataBase* db = items.GetDataBase();
  if (!DocumentManager(db)) return;
  for (UID group : items.UIDs()) {
    InterfacePtr<ILinksetsManager> manager = DocumentManager(db);
    if (!manager) return;
    const UID linkset = manager->GetParentLinkset(group);
    if (linkset == kInvalidUID) continue;
    if (Run(kLinksetsUnlinkFromGroupCmdBoss, UIDList(UIDRef(db, group))) != kSuccess) continue;
    InterfacePtr<IHierarchy> hierarchy(db, group, UseDefaultIID());
    if (!hierarchy) continue;
    UIDList children(db);
    for (int32 i = 0; i < hierarchy->GetChildCount(); ++i) children.Append(hierarchy->GetChildUID(i));
    if (!children.IsEmpty()) Run(kLinksetsLinkToGroupCmdBoss, children, UIDRef(db, linkset));
  }
}

// C3: after items went to another spread, a linkset that went whole follows
// them; the part of a linkset that went alone becomes a new linkset on the
// destination, and the user is told.
void LinksetsUIDocumentObserver::FollowMoveToSpread(ICommand* command) {
  const UIDList items = ItemsOf(command);
  IDataBase* db = items.GetDataBase();
  InterfacePtr<IUIDRefData> destinationData(command, IID_ITARGETSPREADDATA);
  if (!db || !destinationData) return;
  const UIDRef destination = destinationData->GetRef();

  for (UID moved : items.UIDs()) {
    InterfacePtr<IHierarchy> hierarchy(db, moved, UseDefaultIID());
    if (!hierarchy) return;
    InterfacePtr<ISpread> spread(db, hierarchy->GetSpreadUID(), UseDefaultIID());
    InterfacePtr<IGeometry> geometry(db, moved, UseDefaultIID());
    if (!spread || !geometry) return;
    UIDList onPage = spread->GetItemsOnPage(spread->GetPageIndexFor(geometry->GetBounds()));

    UIDList movedLinksets(db);
    UIDList strayItems(db);
    for (int32 i = 0; i < onPage.Length();) {
      InterfacePtr<ILinksetsManager> manager = DocumentManager(DocumentDataBase());
      if (!manager) break;
      const UID entry = onPage[i];
      const UID root = manager->GetRootLinkset(entry);
      if (IsLinkset(db, root)) {
        if (manager->CheckLinksetSpread(root, &onPage, &movedLinksets, &strayItems) ==
            ILinksetsManager::kSpreadStateOther)
          movedLinksets.Append(root);
        // The linkset's page items have left the list, the entry among them.
        if (i < onPage.Length() && onPage[i] == entry) ++i;
      } else {
        ++i;
      }

      if (!strayItems.IsEmpty() && Run(kLinksetsUnlinkFromGroupCmdBoss, strayItems) != kSuccess) break;
      if (!movedLinksets.IsEmpty() && Run(kLinksetsChangeGroupSpreadCmdBoss, movedLinksets) != kSuccess) break;
      if (!strayItems.IsEmpty()) {
        UIDList created;
        if (Run(kLinksetsCreateGroupCmdBoss, strayItems, destination, std::nullopt, &created) != kSuccess ||
            created.Length() != 1)
          break;
        PMString original, split;
        if (!NameOf(db, root, &original) || !NameOf(db, created[0], &split)) break;
        PMString message(kLinksetsUISeparateGroupAlertKey);
        message.Translate();
        StringUtils::ReplaceStringParameters(&message, &original, &split);
        CAlert::WarningAlertWithDontShowAgain(kLinksetsUISeparateGroupAlertID, message, kNotCancellable, kWarningIcon,
                                              kNullString, kNullString, kNullString, kOfferDontShowAgain);
      }
      movedLinksets.Clear();
      strayItems.Clear();
    }
  }
}

// C4: items moved by an offset that leave their linkset's spread are cut from
// it, once the user agrees; linksets that went whole follow their items.
void LinksetsUIDocumentObserver::FollowMovePageItems(ICommand* command) {
  UIDList items = ItemsOf(command);
  IDataBase* db = items.GetDataBase();
  UIDList movedLinksets(db);
  UIDList strayItems(db);
  for (int32 i = 0; i < items.Length();) {
    InterfacePtr<ILinksetsManager> manager = DocumentManager(DocumentDataBase());
    if (!manager) break;
    const UID entry = items[i];
    const UID root = manager->GetRootLinkset(entry);
    if (!IsLinkset(db, root)) {
      ++i;
      continue;
    }
    if (manager->CheckLinksetSpread(root, &items, &movedLinksets, &strayItems) == ILinksetsManager::kSpreadStateOther)
      movedLinksets.Append(root);
    if (i < items.Length() && items[i] == entry) ++i;
  }
  // One offset can take a linkset's items onto several spreads. A moved
  // linkset follows its first page item (the change-spread command takes
  // that item's spread); its items that landed elsewhere are cut from it.
  for (UID linkset : movedLinksets.UIDs()) {
    InterfacePtr<ILinksetsManager> manager = DocumentManager(db);
    if (!manager) break;
    UIDList below(db);
    manager->CollectLinksetItems(linkset, &below);
    if (below.IsEmpty()) continue;
    const UID followed = LinksetsUIOneSpread::SpreadOf(db, below[0]);
    for (UID item : below.UIDs())
      if (LinksetsUIOneSpread::SpreadOf(db, item) != followed && !strayItems.Contains(item)) strayItems.Append(item);
  }

  if (!strayItems.IsEmpty()) {
    int16 answer = CAlert::WarningAlertWithDontShowAgain(
        kLinksetsUIItemsWillCutFromGroupAlertID, PMString(kLinksetsUIItemsWillCutFromGroupAlertKey), kCancellable,
        kWarningIcon, kNullString, kNullString, kNullString, kOfferDontShowAgain);
    if (answer >= kCancelled) {
      ErrorUtils::PMSetGlobalErrorCode(kFailure, nullptr, nullptr, nullptr);
      return;
    }
    if (Run(kLinksetsUnlinkFromGroupCmdBoss, strayItems) != kSuccess) return;
  }
  // Without a target the change-spread command takes one spread for all its
  // linksets: each moved linkset goes alone, to where its own items went.
  for (UID linkset : movedLinksets.UIDs())
    if (Run(kLinksetsChangeGroupSpreadCmdBoss, UIDList(UIDRef(db, linkset))) != kSuccess) return;
}

// C5: before spreads go, every page item on them leaves its linkset; a
// linkset recorded on such a spread that keeps page items elsewhere follows
// them (a nested one records its root's spread), one left without page items
// is dissolved with every linkset in it. A step that fails cancels the
// deletion, so that no linkset is left naming what the deletion took.
void LinksetsUIDocumentObserver::FollowSpreadRemoval(ICommand* command) {
  const UIDList spreads = ItemsOf(command);
  IDataBase* db = DocumentDataBase();
  if (!db || !DocumentManager(db)) return;
  for (UID spread : spreads.UIDs()) {
    if (!FollowOneSpreadRemoval(db, spread)) {
      ErrorUtils::PMSetGlobalErrorCode(kFailure, nullptr, nullptr, nullptr);
      return;
    }
  }
}

bool LinksetsUIDocumentObserver::FollowOneSpreadRemoval(IDataBase* db, UID spread) {
  UIDList onSpread(db);
  LinksetsUIPageItemsBelow::Collect(db, spread, &onSpread);
  bool unlinked = false;
  if (!UnlinkFromLinksets(db, onSpread, &unlinked)) return false;

  InterfacePtr<ILinksetsManager> manager = DocumentManager(db);
  InterfacePtr<ILinksetsGroupListData> document(db, kDocumentRootUID, UseDefaultIID());
  if (!manager || !document) return false;
  UIDList recorded(db);
  for (int32 i = 0; i < document->GetCount(); ++i) {
    const UID linkset = document->GetLinksetRef(i).GetUID();
    InterfacePtr<IUIDData> recordedSpread(db, linkset, IID_IUIDDATA);
    if (recordedSpread && recordedSpread->GetUID() == spread && !recorded.Contains(linkset)) recorded.Append(linkset);
  }

  UIDList emptied(db);
  for (UID linkset : recorded.UIDs())
    if (!HasPageItems(db, linkset)) emptied.Append(linkset);
  if (!emptied.IsEmpty()) {
    if (Run(kLinksetsDropGroupCmdBoss, LinksetsUIDeepestFirst::Order(db, emptied)) != kSuccess) return false;
  }

  // Outermost linksets first: moving one brings the linksets nested in it.
  for (UID linkset : recorded.UIDs()) {
    if (!db->IsValidUID(linkset) || manager->GetParentLinkset(linkset) != kInvalidUID) continue;
    if (Run(kLinksetsChangeGroupSpreadCmdBoss, UIDList(UIDRef(db, linkset))) != kSuccess) return false;
  }
  for (UID linkset : recorded.UIDs()) {
    InterfacePtr<IUIDData> recordedSpread(db, linkset, IID_IUIDDATA);
    if (!recordedSpread || recordedSpread->GetUID() != spread) continue;
    const UID root = manager->GetRootLinkset(linkset);
    InterfacePtr<IUIDData> rootSpread(db, root, IID_IUIDDATA);
    if (!rootSpread || rootSpread->GetUID() == spread) return false;
    if (Run(kLinksetsChangeGroupSpreadCmdBoss, UIDList(UIDRef(db, linkset)), UIDRef(db, rootSpread->GetUID())) !=
        kSuccess)
      return false;
  }
  return true;
}

bool LinksetsUIDocumentObserver::HasPageItems(IDataBase* db, UID linkset) const {
  InterfacePtr<ILinksetsManager> manager = DocumentManager(db);
  if (!manager) return false;
  UIDList items(db);
  manager->CollectLinksetItems(linkset, &items);
  for (UID item : items.UIDs())
    if (db->IsValidUID(item)) return true;
  return false;
}

// ---- A. Model change broadcasts ----

InterfacePtr<ITreeViewMgr> LinksetsUIDocumentObserver::ShownTree() const {
  InterfacePtr<IPanelUtils> panels(UtilsBoss::QueryUtils<IPanelUtils>());
  InterfacePtr<IControlView> panel(panels ? panels->QueryPanelByWidgetID(kLinksetsUIPanelWidgetID) : nullptr);
  // The panel shows the front document: a change of another document must
  // not touch nodes of its UIDs in the front document's tree.
  if (!panel || !IsFrontDocument()) return InterfacePtr<ITreeViewMgr>();
  InterfacePtr<IPanelControlData> widgets(panel, UseDefaultIID());
  IControlView* treeWidget = widgets ? widgets->FindWidget(kLinksetsUITreeViewWidgetID, kTreeSearchDepth) : nullptr;
  return InterfacePtr<ITreeViewMgr>(treeWidget, UseDefaultIID());
}

void LinksetsUIDocumentObserver::RefillResizedRows(ICommand* command) {
  InterfacePtr<ITreeViewMgr> treeView = ShownTree();
  const UIDList items = ItemsOf(command);
  IDataBase* db = items.GetDataBase();
  if (!treeView || !db) return;
  UIDList resized(db);
  for (UID item : items.UIDs()) {
    resized.Append(item);
    LinksetsUIPageItemsBelow::Collect(db, item, &resized);
  }
  for (UID item : resized.UIDs()) treeView->NodeChanged(UIDNodeID::Create(item));
}

void LinksetsUIDocumentObserver::HandleModelChange(ClassID change, void* changedBy) {
  if (InterfacePtr<ITreeViewMgr> treeView = ShownTree(); treeView) {
    // The rows are rebuilt with the tree selection kept: a linkset change
    // does not take away what the user selected in the panel.
    treeView->ChangeRoot(kTrue);
    if ((change == kLinksetsCreateGroupCmdBoss || change == kLinksetsCopyGroupCmdBoss) && changedBy)
      for (UID created : static_cast<const UIDList*>(changedBy)->UIDs())
        OpenNodePath(UIDNodeID::Create(created), treeView);
  }
  InterfacePtr<IDocument> document(this, UseDefaultIID());
  InterfacePtr<IRefreshUtils> refresh(UtilsBoss::QueryUtils<IRefreshUtils>());
  if (refresh) refresh->InvalidateViews(document);
}

void LinksetsUIDocumentObserver::OpenNodePath(const NodeID& node, ITreeViewMgr* treeView) {
  if (!treeView) return;
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(treeView, UseDefaultIID());
  // A chain of parents in a damaged document may come round again.
  std::set<UID> opened;
  for (NodeID current = node; current != NodeID();) {
    const UIDNodeID* uidNode = UIDNodeID::From(current);
    if (uidNode && !opened.insert(uidNode->GetUID()).second) return;
    if (!treeView->IsNodeExpanded(current)) treeView->ExpandNode(current);
    if (!adapter) return;
    NodeID parent = adapter->GetParentOf(current);
    if (parent == adapter->GetRoot()) return;
    current = parent;
  }
}
