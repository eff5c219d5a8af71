// A linkset holds the page items of one spread: the check every way of
// making or filling a linkset runs on what it is about to link.
#pragma once

#include "host/db/UIDList.h"

namespace LinksetsUIOneSpread {

// A linkset's recorded spread, a page item's spread in the hierarchy, a
// spread itself; kInvalidUID for an object that has none.
UID SpreadOf(IDataBase* db, UID object);

// Whether every object of `objects` lies on `spread` (as SpreadOf tells);
// spread and master-spread entries are left out of the question.
bool AllOn(const UIDList& objects, UID spread);

// The objects of `objects` that lie on `spread`, in their order.
UIDList OnlyOn(const UIDList& objects, UID spread);

}  // namespace LinksetsUIOneSpread
