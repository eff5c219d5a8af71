/*
 * Both checks run one shared loop, which stops at the first entry that is refused or repeated, and
 * differ only in the test they pass to it.
 */
#include "host/layout/commands/CheckedItems.h"

#include <set>

#include "host/core/HostIDs.h"
#include "host/layout/LayoutEditing.h"

namespace {
template <class Accept>
bool AreDistinct(const UIDList& items, Accept accept) {
  std::set<UID> seen;
  for (UID uid : items.UIDs())
    if (!accept(uid) || !seen.insert(uid).second) return false;
  // The loop lets an empty list through, so that is refused here.
  return !items.IsEmpty();
}
}  // namespace

bool layout_commands::AreDistinctPageItems(const UIDList& items) {
  return AreDistinct(items, [&](UID uid) { return LayoutEditing::IsPageItem(items.GetDataBase(), uid); });
}

bool layout_commands::AreDistinctSpreadsOf(const UIDList& items, PMIID list) {
  return AreDistinct(items, [&](UID uid) { return LayoutEditing::ListOf(items.GetDataBase(), uid) == list; });
}
