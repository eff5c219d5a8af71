// The page items of a list and those inside them at any depth: what the
// commands that act on a selection and on everything in its groups reach.
#pragma once

#include <functional>
#include <vector>

#include "host/db/UID.h"

class IDataBase;

namespace ItemsBelow {
// Calls `visit` on each of `items` and on each page item inside them, depth
// first in list order, each once (so a damaged hierarchy that names an item
// twice ends), until `visit` answers false.
void ForEach(IDataBase* db, const std::vector<UID>& items, const std::function<bool(UID)>& visit);
// The text frames among `items` and inside them, in that order.
std::vector<UID> TextFrames(IDataBase* db, const std::vector<UID>& items);
}  // namespace ItemsBelow
