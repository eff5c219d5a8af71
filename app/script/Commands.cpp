/*
 * Makes and runs host commands for the script bindings, and turns error codes into ScriptErrors. A
 * binding gets a command from NewCommand, fills it in, and passes it to Process, or passes several
 * to ProcessAsOneStep; failures of both go through Failed, which prefers the processor's message
 * to the bare code.
 */
#include "app/script/Commands.h"

#include "app/script/ScriptError.h"
#include "host/command/CmdUtils.h"
#include "host/command/ErrorUtils.h"
#include "host/command/ICommandSequence.h"
#include "host/session/Session.h"

namespace script {

InterfacePtr<ICommand> NewCommand(ClassID cls, const char* what) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
  if (!command) throw ScriptError(std::string(what) + ": the host has no such command");
  return command;
}

namespace {
[[noreturn]] void Failed(ErrorCode code, const std::string& why, const char* what) {
  if (!why.empty()) throw ScriptError(std::string(what) + " failed: " + why);
  throw ScriptError(std::string(what) + " failed (error " + std::to_string(code) + ")");
}
}  // namespace

void Process(ICommand* command, const char* what) {
  ErrorCode code = CmdUtils::ProcessCommand(command);
  if (code != kSuccess) Failed(code, Session::Get().Processor().LastFailureMessage(), what);
}

void ProcessAsOneStep(const std::vector<ICommand*>& commands, const char* stepName, const char* what) {
  ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
  sequence->SetName(PMString(stepName));
  ErrorCode code = kSuccess;
  std::string why;  // the sequence's own end forgets the failing command's message
  for (ICommand* command : commands) {
    code = CmdUtils::ProcessCommand(command);
    if (code != kSuccess) {
      why = Session::Get().Processor().LastFailureMessage();
      break;
    }
  }
  ErrorUtils::PMSetGlobalErrorCode(code);  // a failure ends the sequence rolled back
  CmdUtils::EndCommandSequence(sequence);
  // The code is global and would outlast this call, so it is cleared once the sequence has seen
  // it.
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  // Thrown only now, because leaving from inside the loop would keep the sequence open.
  if (code != kSuccess) Failed(code, why, what);
}

}  // namespace script
