/*
 * Records a spread's list and index, and later looks that index up in the list as it has become.
 */
#include "app/studio/SpreadPlace.h"

#include <algorithm>

#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/ISpreadList.h"
#include "host/layout/LayoutEditing.h"

namespace {

UID Nth(IDataBase* db, PMIID listID, int32 index) {
  InterfacePtr<ISpreadList> list(db, kDocumentRootUID, listID);
  // The clamp turns an index past the end into the last one: index 4 in a list now four long gives
  // the spread at 3.
  if (list && list->GetSpreadCount() > 0) return list->GetNthSpreadUID(std::clamp(index, 0, list->GetSpreadCount() - 1));
  InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, IID_ISPREADLIST);
  return spreads && spreads->GetSpreadCount() > 0 ? spreads->GetNthSpreadUID(0) : kInvalidUID;
}

}  // namespace

SpreadPlace SpreadPlace::Of(IDataBase* db, UID spread) {
  SpreadPlace place;
  place.db = db;
  place.spread = spread;
  // Leaves `index` at -1, for which InPlace and Before return kInvalidUID.
  if (!db || !LayoutEditing::IsSpread(db, spread)) return place;
  place.list = LayoutEditing::ListOf(db, spread);
  InterfacePtr<ISpreadList> list(db, kDocumentRootUID, place.list);
  place.index = list ? list->GetSpreadIndex(spread) : -1;
  return place;
}

bool SpreadPlace::Exists() const { return db && LayoutEditing::IsSpread(db, spread); }

UID SpreadPlace::InPlace() const { return index < 0 ? kInvalidUID : Nth(db, list, index); }

UID SpreadPlace::Before() const { return index < 0 ? kInvalidUID : Nth(db, list, index > 0 ? index - 1 : 0); }
