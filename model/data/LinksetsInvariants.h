// What a sound document's linkset data holds, written down once and read
// through the public interfaces only (header-only, so that the UI plug-in's
// repair, the tests and the fuzzers can all use it without linking the
// model):
// - every entry of the document's list is a live linkset, listed once, and
//   every linkset of the document is listed there;
// - every top-level linkset is listed on exactly one spread (or master
//   spread), the one it records, and that spread exists; every nested linkset
//   is in exactly one parent's members and records its root's spread; spreads
//   list nothing else;
// - every member is a live page item or linkset, listed once in all the
//   document's member lists; no linkset contains itself at any depth;
// - every page item below a linkset lies on that linkset's spread;
// - no page item of a linkset lies inside a host group (the group is the
//   member, in its place).
// The last three (the spreads of nested linksets and of page items, and host
// groups) are what the user-interface plug-in keeps when it changes linksets;
// the model's commands run on their own keep the lists sound but leave spreads
// and host groups to their callers, so their tests check the lists only.
// Check answers one line per break found (up to `most`), empty when sound.
#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/data/IUIDData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ISpread.h"
#include "host/layout/ISpreadList.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/resources/LinksetsID.h"

namespace LinksetsInvariants {

inline bool IsLinkset(IDataBase* db, UID uid) { return db->IsValidUID(uid) && db->GetClass(uid) == kLinksetBoss; }

inline bool IsPageItem(IDataBase* db, UID uid) {
  return db->IsValidUID(uid) && db->Model().Classes().IsA(db->GetClass(uid), kPageItemBaseBoss);
}

// The spreads and master spreads of the document, in list order, each once
// (a damaged file may list one twice, or list what is no spread).
inline std::vector<UID> AllSpreads(IDataBase* db) {
  std::vector<UID> spreads;
  std::set<UID> seen;
  for (PMIID list : {IID_ISPREADLIST, IID_IMASTERSPREADLIST}) {
    InterfacePtr<ISpreadList> spreadList(db, kDocumentRootUID, list);
    for (int32 i = 0; spreadList && i < spreadList->GetSpreadCount(); ++i) {
      const UID spread = spreadList->GetNthSpreadUID(i);
      if (InterfacePtr<ISpread>(db, spread, UseDefaultIID()) && seen.insert(spread).second) spreads.push_back(spread);
    }
  }
  return spreads;
}

inline std::vector<UID> ListOf(IDataBase* db, UID owner) {
  std::vector<UID> entries;
  InterfacePtr<ILinksetsItemListData> list(db, owner, UseDefaultIID());
  for (int32 i = 0; list && i < list->GetCount(); ++i) entries.push_back(list->GetItem(i));
  return entries;
}

inline UID RecordedSpread(IDataBase* db, UID linkset) {
  InterfacePtr<IUIDData> spread(db, linkset, IID_IUIDDATA);
  return spread ? spread->GetUID() : kInvalidUID;
}

inline UID SpreadOfItem(IDataBase* db, UID item) {
  InterfacePtr<IHierarchy> node(db, item, UseDefaultIID());
  return node ? node->GetSpreadUID() : kInvalidUID;
}

// The host group `item` lies in (its parent in the page-item hierarchy), or
// kInvalidUID.
inline UID HostGroupOf(IDataBase* db, UID item) {
  InterfacePtr<IHierarchy> node(db, item, UseDefaultIID());
  const UID parent = node ? node->GetParentUID() : kInvalidUID;
  return db->IsValidUID(parent) && db->Model().Classes().IsA(db->GetClass(parent), kGroupItemBoss) ? parent
                                                                                                   : kInvalidUID;
}

// kLists: the lists only; kFull: everything above.
enum class Extent { kLists, kFull };

inline std::vector<std::string> Check(IDataBase* db, Extent extent = Extent::kFull,
                                      std::size_t most = 20) {
  std::vector<std::string> breaks;
  auto report = [&](const std::string& text) {
    if (breaks.size() < most) breaks.push_back(text);
  };
  auto name = [](UID uid) { return std::to_string(uid.Get()); };

  InterfacePtr<ILinksetsGroupListData> documentList(db, kDocumentRootUID, UseDefaultIID());
  if (!documentList) {
    report("the document has no list of linksets");
    return breaks;
  }
  std::vector<UID> linksets;
  for (UID uid : db->AllUIDs())
    if (db->GetClass(uid) == kLinksetBoss) linksets.push_back(uid);

  // Hashed: only asked, never walked, so the lines come in the same order.
  std::unordered_set<UID> listed;
  listed.reserve(linksets.size());
  for (UID entry : documentList->GetLinksets()->UIDs()) {
    if (!IsLinkset(db, entry))
      report("the document lists " + name(entry) + ", which is no linkset");
    else if (!listed.insert(entry).second)
      report("the document lists linkset " + name(entry) + " twice");
  }
  for (UID linkset : linksets)
    if (!listed.count(linkset)) report("the document does not list linkset " + name(linkset));

  // Who lists each linkset: spreads, and parents through member lists.
  std::unordered_map<UID, std::vector<UID>> onSpreads, parents;
  std::unordered_map<UID, int> memberCount;
  onSpreads.reserve(linksets.size());
  parents.reserve(linksets.size());
  const std::vector<UID> spreads = AllSpreads(db);
  for (UID spread : spreads)
    for (UID entry : ListOf(db, spread)) {
      if (!IsLinkset(db, entry))
        report("spread " + name(spread) + " lists " + name(entry) + ", which is no linkset");
      else
        onSpreads[entry].push_back(spread);
    }
  std::size_t entries = 0;
  for (UID linkset : linksets)
    if (InterfacePtr<ILinksetsItemListData> list(db, linkset, UseDefaultIID()); list)
      entries += static_cast<std::size_t>(list->GetCount());
  memberCount.reserve(entries);
  for (UID linkset : linksets)
    for (UID member : ListOf(db, linkset)) {
      const bool memberIsLinkset = IsLinkset(db, member), memberIsPageItem = IsPageItem(db, member);
      if (!memberIsLinkset && !memberIsPageItem)
        report("linkset " + name(linkset) + " holds " + name(member) + ", which is no page item or linkset");
      else if (++memberCount[member] == 2)
        report(name(member) + " is listed in more than one place among the members");
      if (memberIsLinkset) parents[member].push_back(linkset);
      if (extent == Extent::kFull && memberIsPageItem && HostGroupOf(db, member) != kInvalidUID)
        report("page item " + name(member) + " of linkset " + name(linkset) + " lies inside host group " +
               name(HostGroupOf(db, member)));
    }

  for (UID linkset : linksets) {
    const std::vector<UID>& spreadsListing = onSpreads[linkset];
    const std::vector<UID>& parentsListing = parents[linkset];
    if (spreadsListing.size() + parentsListing.size() != 1) {
      report("linkset " + name(linkset) + " is listed by " + std::to_string(spreadsListing.size()) + " spreads and " +
             std::to_string(parentsListing.size()) + " linksets");
      continue;
    }
    if (!spreadsListing.empty() && RecordedSpread(db, linkset) != spreadsListing.front())
      report("top-level linkset " + name(linkset) + " is listed on spread " + name(spreadsListing.front()) +
             " but records " + name(RecordedSpread(db, linkset)));
  }

  // Roots, with cycles found on the way up: each linkset climbs through
  // linksets with exactly one parent to its root, or into a cycle. A climb
  // ends where an earlier climb passed, and every linkset it passed shares its
  // answer, so that a deep chain costs one climb, not one per level.
  constexpr UID kInCycle = kInvalidUID;
  std::unordered_map<UID, UID> rootOf;  // kInCycle: the climb meets itself
  rootOf.reserve(linksets.size());
  std::vector<UID> climb;
  std::unordered_set<UID> onClimb;
  for (UID linkset : linksets) {
    if (rootOf.count(linkset)) continue;
    climb.assign(1, linkset);
    onClimb = {linkset};
    UID root = linkset;
    for (auto up = parents.find(root); up != parents.end() && up->second.size() == 1; up = parents.find(root)) {
      root = up->second.front();
      if (auto known = rootOf.find(root); known != rootOf.end()) {
        root = known->second;
        break;
      }
      if (!onClimb.insert(root).second) {
        root = kInCycle;
        break;
      }
      climb.push_back(root);
    }
    for (UID passed : climb) rootOf[passed] = root;
  }
  for (UID linkset : linksets) {
    const UID root = rootOf.at(linkset);
    if (root == kInCycle) {
      report("linkset " + name(linkset) + " contains itself");
      continue;
    }
    if (extent == Extent::kLists || !onSpreads.count(root)) continue;  // an unlisted root is reported above
    const UID spread = RecordedSpread(db, root);
    if (root != linkset && RecordedSpread(db, linkset) != spread)
      report("nested linkset " + name(linkset) + " records " + name(RecordedSpread(db, linkset)) +
             ", its root records " + name(spread));
    for (UID member : ListOf(db, linkset))
      if (IsPageItem(db, member) && SpreadOfItem(db, member) != spread)
        report("page item " + name(member) + " of linkset " + name(linkset) + " lies on " +
               name(SpreadOfItem(db, member)) + ", not on spread " + name(spread));
  }
  return breaks;
}

}  // namespace LinksetsInvariants
