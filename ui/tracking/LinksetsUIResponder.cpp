#include "ui/tracking/LinksetsUIResponder.h"

#include <map>
#include <unordered_set>

#include "host/core/InterfacePtr.h"
#include "host/data/IUIDData.h"
#include "host/db/IDataBase.h"
#include "host/db/UIDSet.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ISpreadList.h"
#include "host/notify/IObserver.h"
#include "host/service/IDocumentSignalData.h"
#include "host/service/ISignalMgr.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/data/ILinksetsItemListData.h"
#include "ui/resources/LinksetsUIID.h"
#include "ui/tracking/LinksetsUIDeepestFirst.h"
#include "ui/tracking/LinksetsUIModelCommands.h"
#include "ui/tracking/LinksetsUIRepairSweep.h"

namespace {

using LinksetsUIModelCommands::DocumentManager;
using LinksetsUIModelCommands::Run;

// The spread holding most of `items`; of spreads holding equally many, the
// one later in the document's spread list. kInvalidUID when no item tells
// its spread.
UID BestSpread(IDataBase* db, const UIDList& items, const ISpreadList* spreadList) {
  std::map<UID, int32> tally;
  for (UID item : items.UIDs()) {
    InterfacePtr<IHierarchy> hierarchy(db, item, UseDefaultIID());
    if (!hierarchy) break;
    // An item whose chain of parents is broken lies on no spread.
    if (UID spread = hierarchy->GetSpreadUID(); spread != kInvalidUID) ++tally[spread];
  }
  if (tally.empty()) return kInvalidUID;
  auto best = tally.begin();
  for (auto entry = std::next(tally.begin()); entry != tally.end(); ++entry) {
    if (entry->second > best->second || (entry->second == best->second && spreadList->GetSpreadIndex(entry->first) >
                                                                              spreadList->GetSpreadIndex(best->first)))
      best = entry;
  }
  return best->first;
}

}  // namespace

void LinksetsUIResponder::Respond(ISignalMgr* signalMgr) {
  if (!signalMgr) return;
  const ServiceID signal = signalMgr->GetServiceID();
  InterfacePtr<IDocumentSignalData> data(signalMgr, UseDefaultIID());
  if (!data) return;
  const UIDRef document = data->GetDocument();
  InterfacePtr<IObserver> documentObserver(document, IID_ILINKSETSUIDOCUMENTOBSERVER);
  InterfacePtr<IObserver> selectionObserver(document, IID_ILINKSETSUIDOCUMENTSELECTIONOBSERVER);
  if (!documentObserver || !selectionObserver) return;

  if (signal == kAfterNewDocSignalResponderService || signal == kAfterOpenDocSignalResponderService) {
    documentObserver->AutoAttach();
    selectionObserver->AutoAttach();
    if (signal == kAfterOpenDocSignalResponderService) RepairLinksets(document);
  } else if (signal == kBeforeCloseDocSignalResponderService) {
    documentObserver->AutoDetach();
    selectionObserver->AutoDetach();
  }
}

void LinksetsUIResponder::RepairLinksets(const UIDRef& document) {
  IDataBase* db = document.GetDataBase();
  if (!db) return;
  InterfacePtr<ILinksetsGroupListData> linksets(db, kDocumentRootUID, UseDefaultIID());
  if (!linksets) return;
  RepairMemberLists(db);
  PlaceLinksets(db);
  LinksetsUIRepairSweep::Settle(db);
}

void LinksetsUIResponder::RepairMemberLists(IDataBase* db) {
  InterfacePtr<ILinksetsGroupListData> linksets(db, kDocumentRootUID, UseDefaultIID());
  // A page item belongs to one linkset: a damaged file listing it again (in a
  // later linkset, or twice in one) keeps only its first entry, so that the
  // repair's later steps act on the linkset that holds it.
  std::size_t entries = 0;
  for (int32 i = 0; i < linksets->GetCount(); ++i)
    if (InterfacePtr<ILinksetsItemListData> members(linksets->GetLinksetRef(i), UseDefaultIID()); members)
      entries += static_cast<std::size_t>(members->GetCount());
  UIDSet listedItems(db, entries);
  for (int32 i = 0; i < linksets->GetCount(); ++i) {
    InterfacePtr<ILinksetsItemListData> members(linksets->GetLinksetRef(i), UseDefaultIID());
    if (!members) return;
    for (int32 j = 0; j < members->GetCount();) {
      const UID member = members->GetItem(j);
      if (!db->IsValidUID(member)) {
        members->RemoveItem(member);
        continue;
      }
      if (db->GetClass(member) == kLinksetBoss) {
        ++j;
        continue;
      }
      if (!listedItems.Insert(member)) {
        // Removes the first occurrence in this list, at j or before it:
        // either way the next entry to look at is now at j.
        members->RemoveItem(member);
        continue;
      }
      InterfacePtr<IHierarchy> hierarchy(db, member, UseDefaultIID());
      if (!hierarchy) break;
      if (db->GetClass(hierarchy->GetParentUID()) == kGroupItemBoss) {
        members->RemoveItem(member);
        continue;
      }
      ++j;
    }
  }
}

void LinksetsUIResponder::PlaceLinksets(IDataBase* db) {
  InterfacePtr<ILinksetsManager> manager = DocumentManager(db);
  InterfacePtr<ILinksetsGroupListData> linksets(db, kDocumentRootUID, UseDefaultIID());
  if (!manager || !linksets) return;
  const UIDList walk = *linksets->GetLinksets();
  // Outermost linksets already placed: reached again through a later entry of
  // their tree, they are not examined again.
  std::unordered_set<UID> placed;
  // Entries taken out of the walk (dissolved, or nested in a root placed):
  // the walk goes on with the next entry not taken out, as through a list
  // they were removed from.
  std::unordered_set<UID> takenOut;

  for (int32 i = 0; i < walk.Length(); ++i) {
    const UID entry = walk[i];
    if (takenOut.count(entry) || !db->IsValidUID(entry)) continue;
    const UID root = manager->GetRootLinkset(entry);
    if (root == kInvalidUID) return;
    if (placed.count(root)) continue;
    UIDList pageItems(db);
    manager->CollectLinksetItems(root, &pageItems);
    UIDList nested(db);
    manager->CollectNestedLinksets(root, &nested);
    InterfacePtr<IUIDData> recordedSpread(db, root, IID_IUIDDATA);
    if (!recordedSpread) return;

    if (pageItems.IsEmpty()) {
      if (db->IsValidUID(recordedSpread->GetUID())) continue;
      const UIDList dissolved = LinksetsUIDeepestFirst::Order(db, UIDList(UIDRef(db, root)));
      if (Run(kLinksetsDropGroupCmdBoss, dissolved, UIDRef::gNull, ICommand::kAutoUndo) != kSuccess) return;
      takenOut.insert(dissolved.UIDs().begin(), dissolved.UIDs().end());
      continue;
    }

    InterfacePtr<ISpreadList> spreadList(db, kDocumentRootUID, IID_ISPREADLIST);
    if (!spreadList) return;
    const UID best = BestSpread(db, pageItems, spreadList);
    if (best == kInvalidUID) return;
    if (Run(kLinksetsChangeGroupSpreadCmdBoss, UIDList(UIDRef(db, root)), UIDRef(db, best), ICommand::kAutoUndo) !=
        kSuccess)
      return;
    placed.insert(root);
    takenOut.insert(nested.UIDs().begin(), nested.UIDs().end());

    UIDList noItems(db);
    UIDList movedLinksets(db);
    UIDList strayItems(db);
    manager->CheckLinksetSpread(root, &noItems, &movedLinksets, &strayItems);
    if (!strayItems.IsEmpty() && Run(kLinksetsUnlinkFromGroupCmdBoss, strayItems) != kSuccess) return;
    if (!movedLinksets.IsEmpty() && Run(kLinksetsChangeGroupSpreadCmdBoss, movedLinksets) != kSuccess) return;
  }
}
