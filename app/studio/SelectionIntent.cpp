/*
 * Breaks a selection into parts, each the largest linkset whose page items are all selected or
 * else a single item, and later tells whether the same parts still stand. Note stores a sorted
 * copy of the selection and a description of each part; Unchanged describes the parts again from
 * the current document and compares. Lists are sorted before they are compared, so their order
 * plays no role.
 */
#include "app/studio/SelectionIntent.h"

#include <algorithm>
#include <map>
#include <set>

#include "app/studio/LinksetLookup.h"
#include "host/db/IDataBase.h"

namespace {

UIDList Sorted(UIDList list) {
  std::vector<UID> uids = list.UIDs();
  std::sort(uids.begin(), uids.end());
  uids.erase(std::unique(uids.begin(), uids.end()), uids.end());
  UIDList sorted(list.GetDataBase());
  for (UID uid : uids) sorted.Append(uid);
  return sorted;
}

bool Same(const UIDList& a, const UIDList& b) { return a.GetDataBase() == b.GetDataBase() && a.UIDs() == b.UIDs(); }

}  // namespace

SelectionIntent::Part SelectionIntent::Describe(IDataBase* db, UID uid) {
  Part part{uid, false, UIDList(db)};
  // A UID that is gone gets an empty item list, so a noted page item deleted since then no longer
  // matches its part.
  if (!db->IsValidUID(uid)) return part;
  if (LinksetLookup::IsLinkset(db, uid)) {
    part.outermost = LinksetLookup::ParentOf(db, uid) == kInvalidUID;
    part.items = Sorted(LinksetLookup::ItemsOf(db, uid));
  } else {
    part.outermost = LinksetLookup::OutermostOf(db, uid) == kInvalidUID;
    part.items.Append(uid);
  }
  return part;
}

void SelectionIntent::Note(const UIDList& selected) {
  db_ = selected.GetDataBase();
  noted_ = Sorted(selected);
  parts_.clear();
  if (!db_) return;
  std::set<UID> chosen(noted_.UIDs().begin(), noted_.UIDs().end()), covered;
  std::map<UID, bool> wholly;  // linkset -> all its page items are selected
  auto isWhole = [&](UID linkset) {
    auto known = wholly.find(linkset);
    if (known != wholly.end()) return known->second;
    UIDList items = LinksetLookup::ItemsOf(db_, linkset);
    bool all = std::all_of(items.UIDs().begin(), items.UIDs().end(), [&](UID x) { return chosen.count(x) > 0; });
    return wholly[linkset] = all;
  };
  for (UID item : selected.UIDs()) {
    // With items 1, 2 and 3 selected and an outermost linkset of 1 and 2, item 1 yields the
    // linkset as a part, 2 is skipped as covered, and 3 becomes its own part.
    if (covered.count(item)) continue;
    // The largest wholly selected linkset holding `item` (a linkset that
    // isn't wholly selected has no wholly selected parent).
    UID whole = kInvalidUID;
    UID at = LinksetLookup::ParentOf(db_, item);
    for (int depth = 0; depth < 1000 && at != kInvalidUID && isWhole(at); ++depth) {  // a damaged chain may loop
      whole = at;
      at = LinksetLookup::ParentOf(db_, at);
    }
    Part part = Describe(db_, whole != kInvalidUID ? whole : item);
    covered.insert(part.items.UIDs().begin(), part.items.UIDs().end());
    parts_.push_back(std::move(part));
  }
}

bool SelectionIntent::Unchanged(const UIDList& selected) const {
  if (!db_ || !Same(Sorted(selected), noted_)) return false;
  // Compares the outermost flag and the items only, so position and names don't matter; an empty
  // noted selection has no parts and passes.
  return std::all_of(parts_.begin(), parts_.end(), [&](const Part& part) {
    Part now = Describe(db_, part.uid);
    return now.outermost == part.outermost && Same(now.items, part.items);
  });
}
