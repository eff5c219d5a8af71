/*
 * Reads the corner from the bounds the spread reports through ISpread, falling back to zero when
 * that interface is absent.
 */
#include "app/studio/SpreadCoordinates.h"

#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/ISpread.h"

PMPoint SpreadCoordinates::Origin(IDataBase* db, UID spread) {
  InterfacePtr<ISpread> shown(db, spread, UseDefaultIID());
  if (!shown) return {0, 0};
  const PMRect bounds = shown->GetSpreadBounds();
  return {bounds.left, bounds.top};
}
