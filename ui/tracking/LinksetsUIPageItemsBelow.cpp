#include "ui/tracking/LinksetsUIPageItemsBelow.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/layout/IHierarchy.h"

namespace LinksetsUIPageItemsBelow {

void Collect(IDataBase* db, UID node, UIDList* items) {
  if (!db || !items) return;
  std::unordered_set<UID> met{node};
  // Its own stack: a hand-made file may nest groups deeper than the call
  // stack reaches.
  std::vector<UID> pending{node};
  while (!pending.empty()) {
    const UID parent = pending.back();
    pending.pop_back();
    InterfacePtr<IHierarchy> hierarchy(db, parent, UseDefaultIID());
    if (!hierarchy) continue;
    const std::size_t first = pending.size();
    for (int32 i = 0; i < hierarchy->GetChildCount(); ++i) {
      const UID child = hierarchy->GetChildUID(i);
      if (child == kInvalidUID || !met.insert(child).second) continue;
      items->Append(child);
      pending.push_back(child);
    }
    // Children are entered in their order.
    std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
  }
}

}  // namespace LinksetsUIPageItemsBelow
