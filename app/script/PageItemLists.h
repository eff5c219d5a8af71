// Lists of page items as the editing calls take and answer them.
#pragma once

#include <duktape.h>

#include "host/db/UIDList.h"

class IDataBase;

namespace script {

// The page items of the array argument at `index`: views of `db`'s page items,
// each named once, at least one. Errors name the call ("`call`: the items
// must belong to this document").
UIDList ArgItems(duk_context* ctx, duk_idx_t index, IDataBase* db, const char* call);
// Pushes an array of views of the items, in order.
void PushItems(duk_context* ctx, const UIDList& items);

}  // namespace script
