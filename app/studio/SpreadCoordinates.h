// The coordinates a user reads and types positions in: points from the top
// left corner of the shown spread's first page (the pasteboard's own
// coordinates run across all spreads).
#pragma once

#include "host/db/UID.h"
#include "host/layout/PMRect.h"

class IDataBase;

namespace SpreadCoordinates {
// The pasteboard point of the top left corner of `spread`; (0, 0) without one.
PMPoint Origin(IDataBase* db, UID spread);
}  // namespace SpreadCoordinates
