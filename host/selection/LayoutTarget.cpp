/*
 * Turns the bound selection's items into a target list, optionally without nested items and in UID
 * order. It keeps no list of its own, so each call reflects the selection at that moment.
 */
#include "host/selection/LayoutTarget.h"

#include <algorithm>
#include <unordered_set>

#include "host/core/InterfacePtr.h"
#include "host/layout/IHierarchy.h"
#include "host/selection/SelectionManager.h"

namespace {
// Deeper than any real hierarchy; ends the walk up a damaged one.
constexpr int kMaxHierarchyDepth = 1000;

// Walks up the parents until one is selected. With group 10 holding group 11, which holds item 12,
// and 10 and 12 selected, item 12 passes 11 and stops at 10: true. Reaching the depth limit gives
// false, so the item stays listed.
bool HasSelectedAncestor(const IDataBase* db, UID item, const std::unordered_set<UID>& selected) {
  InterfacePtr<IHierarchy> node(db, item, UseDefaultIID());
  for (int depth = 0; node && depth < kMaxHierarchyDepth; ++depth) {
    UID parent = node->GetParentUID();
    if (parent == kInvalidUID) return false;
    if (selected.count(parent)) return true;
    node = InterfacePtr<IHierarchy>(db, parent, UseDefaultIID());
  }
  return false;
}
}  // namespace

UIDList LayoutTarget::GetUIDList(NestingOption nesting, OrderOption order) const {
  if (!selection_) return UIDList();
  UIDList selected = selection_->GetSelectedPageItems();
  std::vector<UID> uids = selected.UIDs();
  if (nesting == kStripNestedItems) {
    // A copy taken before erasing, so an ancestor that is itself dropped still counts for the
    // items below it.
    std::unordered_set<UID> all(uids.begin(), uids.end());
    std::erase_if(uids, [&](UID uid) { return HasSelectedAncestor(selected.GetDataBase(), uid, all); });
  }
  if (order == kCreationOrder) std::sort(uids.begin(), uids.end());
  UIDList result(selected.GetDataBase());
  for (UID uid : uids) result.Append(uid);
  return result;
}
