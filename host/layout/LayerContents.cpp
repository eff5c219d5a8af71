#include "host/layout/LayerContents.h"

#include <functional>

#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/db/UIDSet.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerList.h"
#include "host/layout/ISpreadList.h"

namespace {

// Walks the page items of every spread and master spread, parents before
// their children; `visit` answers whether to go below the item. Every item
// comes once, even in a damaged hierarchy.
void Walk(IDataBase* db, const std::function<bool(UID item, UID layer)>& visit) {
  UIDSet met(db, db->NextUID().Get());  // a walk over the whole document
  for (PMIID list : {IID_ISPREADLIST, IID_IMASTERSPREADLIST}) {
    InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, list);
    for (int32 s = 0; spreads && s < spreads->GetSpreadCount(); ++s) {
      std::vector<UID> pending;
      if (InterfacePtr<IHierarchy> spread(db, spreads->GetNthSpreadUID(s), UseDefaultIID()); spread)
        for (int32 i = spread->GetChildCount() - 1; i >= 0; --i) pending.push_back(spread->GetChildUID(i));
      while (!pending.empty()) {
        UID item = pending.back();
        pending.pop_back();
        if (!db->IsValidUID(item) || !met.Insert(item)) continue;
        InterfacePtr<IPageItemLayer> layer(db, item, UseDefaultIID());
        if (!visit(item, layer ? layer->GetLayerUID() : kInvalidUID)) continue;
        if (InterfacePtr<IHierarchy> node(db, item, UseDefaultIID()); node)
          for (int32 i = node->GetChildCount() - 1; i >= 0; --i) pending.push_back(node->GetChildUID(i));
      }
    }
  }
}

}  // namespace

std::vector<UID> LayerContents::TopItems(IDataBase* db, UID layer) {
  std::vector<UID> items;
  if (!db) return items;
  Walk(db, [&](UID item, UID itemLayer) {
    if (itemLayer != layer) return true;
    items.push_back(item);
    return false;
  });
  return items;
}

bool LayerContents::IsEmpty(IDataBase* db, UID layer) {
  bool empty = true;
  if (db)
    Walk(db, [&](UID, UID itemLayer) {
      if (itemLayer == layer) empty = false;
      return empty;  // once one is found, nothing more is looked at below
    });
  return empty;
}
