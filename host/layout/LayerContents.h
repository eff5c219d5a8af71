// What lies on a layer: the page items of every spread and master spread of
// a document whose layer it is.
#pragma once

#include <vector>

#include "host/db/UID.h"

class IDataBase;

namespace LayerContents {
// The page items on `layer` whose parent is not on it, each standing for
// itself with everything below it, spread by spread (spreads, then master
// spreads) in hierarchy order.
std::vector<UID> TopItems(IDataBase* db, UID layer);
// True when no page item of the spreads and master spreads lies on `layer`.
bool IsEmpty(IDataBase* db, UID layer);
}  // namespace LayerContents
