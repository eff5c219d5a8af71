// Input checks the host's layout commands share.
#pragma once

#include "host/core/IDs.h"
#include "host/db/UIDList.h"

namespace layout_commands {
// True when `items` is not empty, names no UID twice, and every entry is a
// page item of its database.
bool AreDistinctPageItems(const UIDList& items);
// True when `items` is not empty, names no UID twice, and every entry is listed
// in the spread list `list` (IID_ISPREADLIST or IID_IMASTERSPREADLIST).
bool AreDistinctSpreadsOf(const UIDList& items, PMIID list);
}  // namespace layout_commands
