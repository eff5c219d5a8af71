// Running the host's commands for script calls: a failed command has been
// rolled back by the processor, and its failure becomes a ScriptError.
#pragma once

#include <string>
#include <vector>

#include "host/command/ICommand.h"
#include "host/core/InterfacePtr.h"

namespace script {

// A new command of `cls`; throws when the host has no such command.
InterfacePtr<ICommand> NewCommand(ClassID cls, const char* what);
// Processes `command`; throws "`what` failed: WHY" when it fails, with the
// failure's own message, or "`what` failed (error N)" when it gave none.
void Process(ICommand* command, const char* what);
// Processes `commands` in order as one undo step named `stepName`, stopping
// at the first that fails; a failure takes them all back and throws as
// Process does, with the failing command's message.
void ProcessAsOneStep(const std::vector<ICommand*>& commands, const char* stepName, const char* what);

}  // namespace script
