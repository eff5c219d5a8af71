// Making page items and layers with the host's commands, as the studio's
// tools do: each is one host command, so each is one undo step.
#pragma once

#include <string>

#include "host/db/UIDRef.h"
#include "host/layout/LayoutBuilder.h"

class IDataBase;

namespace HostItemCommands {
// Makes the item on `parent` (a spread or a group) through the host's
// new-page-item command; the new item, or kInvalidUID when the command failed
// (it was rolled back).
UID NewItem(IDataBase* db, UID parent, const PageItemSpec& item);
// Adds a layer named `name` on top of the document's layers; the new layer or
// kInvalidUID.
UID NewLayer(IDataBase* db, const std::string& name);
}  // namespace HostItemCommands
