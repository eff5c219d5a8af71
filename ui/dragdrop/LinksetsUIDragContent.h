// What both drag sources of the plug-in do once they have their list: hand
// it to the drag's handler of their flavor and promise that flavor.
#pragma once

#include "host/core/HostTypes.h"
#include "host/core/IDs.h"

class IDragDropController;
class UIDList;

// Gives `list` to the UIDList data of the controller's handler of `flavor`,
// registers that handler as the source handler, adds one drag item and
// promises `flavor` on it. True when the drag item was added; false when the
// handler, its data or the drag item is missing.
bool16 LinksetsUIAddDragContent(IDragDropController* controller, PMFlavor flavor, const UIDList& list);
