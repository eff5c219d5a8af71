// Running the model's linkset commands from the document-tracking code: made
// by class ID through the host's command utilities, with an item list, an
// optional target and an optional undoability, and processed at once.
#pragma once

#include <optional>

#include "host/command/ICommand.h"
#include "host/core/InterfacePtr.h"
#include "host/db/UIDList.h"
#include "host/db/UIDRef.h"
#include "model/manager/ILinksetsManager.h"

namespace LinksetsUIModelCommands {

// Creates the command of class `cls`, sets its item list to `items` and, when
// `target` is not UIDRef::gNull, its target reference (host interface 0x1004),
// and processes it. Answers ProcessCommand's result (0 on success); 1 when the
// command can't be made or a target is given and the command has no place for
// it. `created`, when given, receives the command's item list after a
// successful run (the create command leaves its new linkset there).
ErrorCode Run(ClassID cls, const UIDList& items, const UIDRef& target = UIDRef::gNull,
              std::optional<ICommand::Undoability> undoability = std::nullopt, UIDList* created = nullptr);

// The linkset manager of the document of `db` (UID 1); null without one.
InterfacePtr<ILinksetsManager> DocumentManager(const IDataBase* db);

}  // namespace LinksetsUIModelCommands
