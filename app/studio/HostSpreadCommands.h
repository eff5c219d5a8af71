// Adding, copying and deleting spreads with the host's commands, as the
// studio's Spread menu runs them: each is one undo step (observers follow the
// host's commands and may refuse them: then nothing changed).
#pragma once

#include "host/core/HostTypes.h"
#include "host/db/UID.h"

class IDataBase;

namespace HostSpreadCommands {
// A new spread right after `current` ("Add Spread": the host's new-spread
// command, then its move-spread command, in one step); after the last spread
// when `current` is a master spread or none. The new spread, or kInvalidUID
// when the step failed (it was rolled back).
UID AddAfter(IDataBase* db, UID current);
// The host's Duplicate Spread: a copy of `spread` with copies of its page
// items right after it (the plug-ins copy their data about the items, the
// linksets among them). The copy, or kInvalidUID.
UID Duplicate(IDataBase* db, UID spread);
// Whether Delete may run: `spread` is a master spread or one of two or more
// spreads (a document keeps at least one).
bool CanDelete(IDataBase* db, UID spread);
// The host's Delete Spread (Delete Master Spread for a master spread) with
// all its page items; kFailure without running anything when it can't.
ErrorCode Delete(IDataBase* db, UID spread);
// How many pages `spread` has (0 without it).
int32 PageCount(IDataBase* db, UID spread);
// Whether page `index` of `spread` holds page items (a top-level item's
// centre lies over the page's width: LayoutEditing::ItemsOverPage, as the
// host's remove-page command judges): then it can't be removed.
bool PageHoldsItems(IDataBase* db, UID spread, int32 index);
// Adds a page at the right end of `spread` ("Add Page") through the host's
// set-page-count command; the spreads after it move along. kFailure without
// running anything when the spread has no room for another.
ErrorCode AddPage(IDataBase* db, UID spread);
// Takes page `index`, an empty one, out of `spread` ("Remove Page") through
// the host's remove-page command: the items right of it and the spreads
// after it move one page to the left. kFailure without running anything for
// a spread of one page or an index out of range.
ErrorCode RemovePage(IDataBase* db, UID spread, int32 index);
// Puts a new page into `spread` at page index `index` (0: before its first
// page; its page count: after the last), "Insert Page": the host's
// insert-page command moves the pages from there on, with their items, and
// the spreads after it one page to the right. kFailure without running
// anything when the spread has no room for another page or `index` is out
// of range.
ErrorCode InsertPage(IDataBase* db, UID spread, int32 index);
}  // namespace HostSpreadCommands
