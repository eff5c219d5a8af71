// What the layout selection holds in linkset terms, as the studio shows and
// edits it: the page items of an item's outermost linkset (which are selected
// and deselected together), and the selection described in words.
#pragma once

#include <QString>

#include "host/db/UIDList.h"

namespace LinksetSelection {
// The page items of the outermost linkset of `item` (nested linksets
// descended), or just `item` when it is in none.
UIDList OutermostLinksetItems(IDataBase* db, UID item);
// Each of `items` replaced by its ancestor that lies directly on a spread
// (a group's member by its group), each once, in order.
UIDList TopLevelItems(const UIDList& items);
// Whether every outermost linkset one of `items` belongs to is wholly among
// them.
bool HoldsWholeLinksets(const UIDList& items);
// "1 item", "3 items", "3 items in Linkset 2", "2 linksets (7 items)",
// "1 linkset and 2 items (5 items)"; "Nothing selected" for none. A host
// group is told as one: "a group of 3 items" (alone), "2 groups",
// "1 group and 2 items", "a group of 2 items in Linkset 1".
QString Describe(const UIDList& items);
}  // namespace LinksetSelection
