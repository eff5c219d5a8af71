/*
 * Creates host commands and runs them, turning a null command or a non-success code into a
 * ScriptError that starts with the caller's `what`. Callers set the command's items and data
 * between the two calls.
 */
#include "app/script/Commands.h"

#include "app/script/ScriptError.h"
#include "host/command/CmdUtils.h"
#include "host/session/Session.h"

namespace script {

InterfacePtr<ICommand> NewCommand(ClassID cls, const char* what) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
  if (!command) throw ScriptError(std::string(what) + ": the host has no such command");
  return command;
}

void Process(ICommand* command, const char* what) {
  ErrorCode code = CmdUtils::ProcessCommand(command);
  if (code == kSuccess) return;
  const std::string& why = Session::Get().Processor().LastFailureMessage();
  if (!why.empty()) throw ScriptError(std::string(what) + " failed: " + why);
  throw ScriptError(std::string(what) + " failed (error " + std::to_string(code) + ")");
}

}  // namespace script
