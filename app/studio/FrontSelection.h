// The layout selection of the front document, as the studio's menus, docks
// and canvas read and change it.
#pragma once

#include "host/db/UIDList.h"

class ISelectionManager;
class Session;

namespace FrontSelection {
// The active context's selection (the front document's), or null.
ISelectionManager* Of(Session& session);
// The selected page items of the front document; empty without one.
UIDList Items(Session& session);
}  // namespace FrontSelection
