/*
 * Rebuilds a document's linkset structure when the invariants check reports a violation. Five
 * steps run in a fixed order, handing on a Forest of cleaned lists and a set of the top-level
 * linksets already placed on a spread: the document's list, member lists, spread lists, placing or
 * dissolving what is left, and aligning each tree with its root's spread. Later steps rely on
 * earlier ones, since placing needs to know which linksets are nested and aligning needs each
 * root's final spread.
 */
#include "ui/tracking/LinksetsUIRepairSweep.h"

#include <map>
#include <set>
#include <vector>

#include "host/command/CmdUtils.h"
#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IUIDData.h"
#include "host/db/IDataBase.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/data/LinksetsInvariants.h"

namespace {

using LinksetsInvariants::HostGroupOf;
using LinksetsInvariants::IsLinkset;
using LinksetsInvariants::IsPageItem;
using LinksetsInvariants::ListOf;
using LinksetsInvariants::RecordedSpread;
using LinksetsInvariants::SpreadOfItem;

using UIDs = std::vector<UID>;

UIDList ToList(IDataBase* db, const UIDs& uids) {
  UIDList list(db);
  for (UID uid : uids) list.Append(uid);
  return list;
}

// Writes `entries` as the list of `owner` when they differ from it.
bool SetListOf(IDataBase* db, UID owner, const UIDs& entries) {
  // Compares first, so a list that is already right causes no write and succeeds without its
  // interface being queried.
  if (ListOf(db, owner) == entries) return true;
  InterfacePtr<ILinksetsItemListData> list(db, owner, UseDefaultIID());
  if (!list) return false;
  list->SetItems(ToList(db, entries));
  return true;
}

bool SetRecordedSpread(IDataBase* db, UID linkset, UID spread) {
  InterfacePtr<IUIDData> recorded(db, linkset, IID_IUIDDATA);
  if (!recorded) return false;
  if (recorded->GetUID() != spread) recorded->Set(spread);
  return true;
}

// The linkset forest as the sweep rebuilds it.
struct Forest {
  UIDs linksets;                // the document's list, each live linkset once
  std::map<UID, UIDs> members;  // each linkset's members, cleaned
  std::map<UID, UID> parent;    // nested linkset -> the linkset holding it

  // A linkset counts as holding itself. The climb ends because CleanMemberLists records a parent
  // only after this test has ruled out a loop.
  bool Holds(UID ancestor, UID linkset) const {
    for (UID at = linkset;;) {
      if (at == ancestor) return true;
      auto up = parent.find(at);
      if (up == parent.end()) return false;
      at = up->second;
    }
  }
  // `root` and the linksets nested in it, and the page items below it.
  void Collect(UID root, UIDs* tree, UIDs* items) const {
    // `members.at` needs an entry for each linkset reached; CleanMemberLists makes one even for a
    // linkset that keeps no members. Having an entry is also what tells a nested linkset from a
    // page item.
    tree->push_back(root);
    for (UID member : members.at(root)) {
      if (members.count(member))
        Collect(member, tree, items);
      else
        items->push_back(member);
    }
  }
};

// Step 1: the document's list.
bool ListEveryLinksetOnce(IDataBase* db, Forest* forest) {
  InterfacePtr<ILinksetsGroupListData> document(db, kDocumentRootUID, UseDefaultIID());
  if (!document) return false;
  std::set<UID> listed;
  // Valid entries keep their order and unlisted linksets follow. With 7, 9, 7, 3 listed, 3 being
  // no linkset and 12 an unlisted one, the result is 7, 9, 12.
  for (UID entry : document->GetLinksets()->UIDs())
    if (IsLinkset(db, entry) && listed.insert(entry).second) forest->linksets.push_back(entry);
  for (UID uid : db->AllUIDs())
    if (db->GetClass(uid) == kLinksetBoss && listed.insert(uid).second) forest->linksets.push_back(uid);
  if (document->GetLinksets()->UIDs() != forest->linksets) document->SetLinksets(ToList(db, forest->linksets));
  return true;
}

// Step 2: member lists.
bool CleanMemberLists(IDataBase* db, Forest* forest) {
  // Shared by all the linksets, so a member named by several stays with the first one in the
  // document's order that may keep it.
  std::set<UID> seen;
  for (UID linkset : forest->linksets) {
    UIDs& kept = forest->members[linkset];
    for (UID member : ListOf(db, linkset)) {
      if (!IsPageItem(db, member) && !IsLinkset(db, member)) continue;
      if (seen.count(member)) continue;
      if (IsPageItem(db, member) && HostGroupOf(db, member) != kInvalidUID) continue;
      if (IsLinkset(db, member)) {
        // Breaks loops. If 10 lists 20 and 20 lists 10, handling 10 first makes it the parent of
        // 20; at 20 the climb 20 -> 10 meets the member, so 20 drops 10.
        if (forest->Holds(member, linkset)) continue;
        forest->parent[member] = linkset;
      }
      // Marked only once accepted, so a linkset refused here because of a loop can still be kept
      // by a later one.
      seen.insert(member);
      kept.push_back(member);
    }
    if (!SetListOf(db, linkset, kept)) return false;
  }
  return true;
}

// Step 3: spread lists; answers the linksets kept on a spread.
bool CleanSpreadLists(IDataBase* db, const Forest& forest, const UIDs& spreads, std::set<UID>* placed) {
  for (UID spread : spreads) {
    UIDs kept;
    for (UID entry : ListOf(db, spread))
      if (IsLinkset(db, entry) && !forest.parent.count(entry) && !placed->count(entry) &&
          RecordedSpread(db, entry) == spread) {
        // Entered at once, so a repeated entry is dropped, on this spread or a later one.
        // Top-level linksets that fail the test stay out of `placed` and are left to
        // PlaceOrDissolve.
        placed->insert(entry);
        kept.push_back(entry);
      }
    if (!SetListOf(db, spread, kept)) return false;
  }
  return true;
}

// The spread holding most of `items`; of spreads holding equally many, the
// later one in `spreads`. kInvalidUID when none lies on a spread.
UID BestSpread(IDataBase* db, const UIDs& items, const UIDs& spreads) {
  std::map<UID, int> tally;
  for (UID item : items) ++tally[SpreadOfItem(db, item)];
  UID best = kInvalidUID;
  int most = 0;
  // With items on spreads 4, 4, 5, 6, 6 and the order 4, 5, 6, spread 4 leads with two, 5 has too
  // few, and 6 equals the lead and wins. Items on no listed spread have no say.
  for (UID spread : spreads)
    if (auto found = tally.find(spread); found != tally.end() && found->second >= most) {
      best = spread;
      most = found->second;
    }
  return best;
}

// Step 4: top-level linksets listed nowhere.
bool PlaceOrDissolve(IDataBase* db, Forest* forest, const UIDs& spreads, std::set<UID>* placed) {
  const std::set<UID> isSpread(spreads.begin(), spreads.end());
  UIDList dissolved(db);
  for (UID linkset : forest->linksets) {
    if (forest->parent.count(linkset) || placed->count(linkset)) continue;
    UIDs tree, items;
    forest->Collect(linkset, &tree, &items);
    UID spread = BestSpread(db, items, spreads);
    // Without a usable item, as in an empty linkset, the recorded spread decides, provided it
    // still exists.
    if (spread == kInvalidUID && isSpread.count(RecordedSpread(db, linkset))) spread = RecordedSpread(db, linkset);
    if (spread == kInvalidUID) {
      // The whole tree goes, but only its linksets: page items in `items` aren't put on the delete
      // list.
      for (UID gone : tree) dissolved.Append(gone);
      continue;
    }
    // Read afresh for each linkset, since an earlier turn of the loop may have added one to the
    // same spread.
    UIDs onSpread = ListOf(db, spread);
    onSpread.push_back(linkset);
    if (!SetRecordedSpread(db, linkset, spread) || !SetListOf(db, spread, onSpread)) return false;
    placed->insert(linkset);
  }
  if (dissolved.IsEmpty()) return true;
  UIDs remaining;
  for (UID linkset : forest->linksets)
    if (!dissolved.Contains(linkset)) remaining.push_back(linkset);
  forest->linksets = remaining;
  InterfacePtr<ILinksetsGroupListData> document(db, kDocumentRootUID, UseDefaultIID());
  if (!document) return false;
  // The document's list is shortened before the delete command runs, so it doesn't name objects
  // that are about to go. The cleaned spread lists don't name them either, as none of them is in
  // `placed`.
  document->SetLinksets(ToList(db, remaining));
  InterfacePtr<ICommand> erase(CmdUtils::CreateCommand(kDeleteCmdBoss));
  if (!erase) return false;
  erase->SetItemList(dissolved);
  return CmdUtils::ProcessCommand(erase) == kSuccess;
}

// Step 5: nested linksets and page items follow their root's spread.
bool FollowRootSpreads(IDataBase* db, const Forest& forest, const std::set<UID>& placed) {
  for (UID root : placed) {
    const UID spread = RecordedSpread(db, root);
    UIDs tree, items;
    forest.Collect(root, &tree, &items);
    for (UID linkset : tree) {
      // The root is skipped because its own record is the source of `spread`.
      if (linkset != root && !SetRecordedSpread(db, linkset, spread)) return false;
      UIDs kept;
      // Nested linksets stay whatever their items do, because this same loop gives them the root's
      // spread; page items lying elsewhere are unlinked.
      for (UID member : forest.members.at(linkset))
        if (IsLinkset(db, member) || SpreadOfItem(db, member) == spread) kept.push_back(member);
      if (!SetListOf(db, linkset, kept)) return false;
    }
  }
  return true;
}

}  // namespace

namespace LinksetsUIRepairSweep {

// A false answer means a step failed and the later ones didn't run. Nothing here takes back what
// the earlier steps have written.
bool Settle(IDataBase* db) {
  if (LinksetsInvariants::Check(db, LinksetsInvariants::Extent::kFull, 1).empty()) return true;
  const UIDs spreads = LinksetsInvariants::AllSpreads(db);
  Forest forest;
  std::set<UID> placed;
  return ListEveryLinksetOnce(db, &forest) && CleanMemberLists(db, &forest) &&
         CleanSpreadLists(db, forest, spreads, &placed) && PlaceOrDissolve(db, &forest, spreads, &placed) &&
         FollowRootSpreads(db, forest, placed);
}

}  // namespace LinksetsUIRepairSweep
