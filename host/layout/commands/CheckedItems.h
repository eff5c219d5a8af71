// Input checks the host's layout commands share.
#pragma once

#include "host/core/IDs.h"
#include "host/db/UIDList.h"

class IPMUnknown;

namespace layout_commands {
// True when `items` is not empty, names no UID twice, and every entry is a
// page item of its database.
bool AreDistinctPageItems(const UIDList& items);
// True when `items` is not empty, names no UID twice, and every entry is listed
// in the spread list `list` (IID_ISPREADLIST or IID_IMASTERSPREADLIST).
bool AreDistinctSpreadsOf(const UIDList& items, PMIID list);

// What a page command (set page count, insert page, remove page) is given:
// the one spread or master spread of its item list, the pages it has, and the
// number IID_IINTDATA holds on `command`.
struct PageCommandInput {
  UID spread;
  int32 pages = 0;
  int32 number = 0;
};
// False when `items` is not one spread of a spread list, or `command` holds
// no number.
bool ReadPageCommandInput(IPMUnknown* command, const UIDList& items, PageCommandInput* input);
}  // namespace layout_commands
