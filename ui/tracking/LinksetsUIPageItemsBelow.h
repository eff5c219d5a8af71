// The page items below a node of the host's hierarchy (a spread or a host
// group), at every depth: what goes with it when it is deleted.
#pragma once

#include "host/db/UIDList.h"

namespace LinksetsUIPageItemsBelow {

// Appends every page item below `node` to `items`, parents before their
// children, each once (a damaged file's groups that hold each other end the
// walk); `node` itself is not appended.
void Collect(IDataBase* db, UID node, UIDList* items);

}  // namespace LinksetsUIPageItemsBelow
