// What the drop targets read from a drag: the dragged objects as one UID
// list, whatever handler holds them.
#pragma once

#include "host/db/UIDList.h"

class IDataExchangeHandler;

// The host's page-item handler (class 0xF01) keeps the list in its page-item
// list (0xF05), every other handler in its UIDList data (0x1006). nullptr
// when the handler or its list is missing; the list stays the handler's.
const UIDList* LinksetsUIDraggedList(IDataExchangeHandler* handler);
