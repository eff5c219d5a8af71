/*
 * Tests whether a flavor is promised by every dragged item.
 */
#include "host/dragdrop/DataObjectIterator.h"

#include <algorithm>

namespace {
bool Promises(const std::vector<PMFlavor>& item, PMFlavor flavor) {
  return std::find(item.begin(), item.end(), flavor) != item.end();
}
}  // namespace

DragDrop::DataExchangeResponse DataObjectIterator::FlavorExistsWithPriorityInAllObjects(PMFlavor flavor) const {
  // all_of is true for an empty range, so a drag without items has to be ruled out first.
  bool all = flavor.IsValid() && !items_.empty() &&
             std::all_of(items_.begin(), items_.end(), [&](const auto& item) { return Promises(item, flavor); });
  return {all ? kTrue : kFalse, flavor};
}
