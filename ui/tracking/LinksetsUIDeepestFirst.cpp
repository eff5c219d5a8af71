#include "ui/tracking/LinksetsUIDeepestFirst.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/resources/LinksetsID.h"

namespace LinksetsUIDeepestFirst {

UIDList Order(IDataBase* db, const UIDList& linksets) {
  UIDList order(db);
  if (!db) return order;
  std::unordered_set<UID> entered;
  // A walk that lists each linkset once all its members are listed, on its
  // own stack: a hand-made file may nest deeper than the call stack reaches.
  for (UID start : linksets.UIDs()) {
    if (db->GetClass(start) != kLinksetBoss || !entered.insert(start).second) continue;
    std::vector<std::pair<UID, int32>> stack{{start, 0}};
    while (!stack.empty()) {
      auto& [linkset, next] = stack.back();
      InterfacePtr<ILinksetsItemListData> members(db, linkset, UseDefaultIID());
      if (!members || next >= members->GetCount()) {
        order.Append(linkset);
        stack.pop_back();
        continue;
      }
      const UID member = members->GetItem(next++);
      if (db->GetClass(member) == kLinksetBoss && entered.insert(member).second) stack.emplace_back(member, 0);
    }
  }
  return order;
}

}  // namespace LinksetsUIDeepestFirst
