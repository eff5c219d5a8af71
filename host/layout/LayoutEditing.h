// Changes to the page-item hierarchy and the arrangement of spreads that the
// host's layout commands share. Callers run them inside a command's change
// step, so that every change is recorded for undo.
#pragma once

#include <set>
#include <vector>

#include "host/core/IDs.h"
#include "host/db/UID.h"
#include "host/layout/PMRect.h"

class IDataBase;

namespace LayoutEditing {

// True when `uid` is a live object of a page-item class.
bool IsPageItem(const IDataBase* db, UID uid);
// True when `uid` is a live spread or master spread.
bool IsSpread(const IDataBase* db, UID uid);
// The UID list interface (IID_ISPREADLIST or IID_IMASTERSPREADLIST) that lists
// `spread`; kInvalidInterfaceID when neither does.
PMIID ListOf(const IDataBase* db, UID spread);
// The parent of `uid` in the page-item hierarchy; kInvalidUID without one.
UID ParentOf(const IDataBase* db, UID uid);
// True when one of `ancestors` lies above `uid` in the hierarchy (`uid`
// itself does not count).
bool IsBelowAny(const IDataBase* db, UID uid, const std::set<UID>& ancestors);

// Deletes `uid` with every page item below it, taking it out of its parent and
// out of the spread lists. False when there is no such object.
bool DeleteTree(IDataBase* db, UID uid);
// Moves a page item (a group with its members) by an offset.
void MoveBy(IDataBase* db, UID item, PMPoint offset);
// Makes `child` the child of `parent` at `index` (-1: at the end), taking it
// from its old parent.
void Reparent(IDataBase* db, UID child, UID parent, int32 index = -1);
// The top-level page items of `spread` whose centre lies over its page
// `index` (on the page, or on the pasteboard above or below it; PageColumn),
// in child order: what keeps the remove-page command from taking the page
// away.
std::vector<UID> ItemsOverPage(IDataBase* db, UID spread, int32 index);
// The top-level page items of `spread` over its page `index` or a later one,
// or past its end, in child order: what keeps the set-page-count command,
// which moves no items, from taking the pages from `index` on away.
std::vector<UID> ItemsFromPage(IDataBase* db, UID spread, int32 index);
// Moves the top-level page items of `spread` over its page `index` or a later
// one, or past its end, by `dx` sideways, as pages move in or out before
// them.
void MoveItemsFrom(IDataBase* db, UID spread, int32 index, PMReal dx);
// Lays the spreads of the list `list` side by side in list order from x = 0,
// each keeping its row; page items move with their spread.
void ArrangeSpreads(IDataBase* db, PMIID list);

}  // namespace LayoutEditing
