/*
 * Passes command, sequence and error calls on to the session's model and command processor, whose
 * global error code decides whether the running command or sequence is kept or rolled back.
 */
#include "host/command/CmdUtils.h"

#include "host/command/CommandProcessor.h"
#include "host/command/ErrorUtils.h"
#include "host/session/Session.h"

ICommand* CmdUtils::CreateCommand(ClassID cls) {
  HostObject* object = Session::Get().Model().NewObject(cls);
  if (!object) return nullptr;
  auto* command = static_cast<ICommand*>(object->Query(IID_ICOMMAND));
  // Query's result carries the caller's reference, so the one NewObject gave is dropped whether or
  // not Query succeeded.
  object->Release();
  return command;
}

ErrorCode CmdUtils::ProcessCommand(ICommand* command) { return Session::Get().Processor().Process(command); }

ICommandSequence* CmdUtils::BeginCommandSequence() { return Session::Get().Processor().BeginSequence(); }

ErrorCode CmdUtils::EndCommandSequence(ICommandSequence* sequence) {
  return Session::Get().Processor().EndSequence(sequence);
}

CmdUtils::SequenceContext::SequenceContext(const PMString* name) : sequence_(BeginCommandSequence()) {
  if (name) sequence_->SetName(*name);
}

// The code EndCommandSequence answers is dropped here; after a failure, PMGetGlobalErrorCode still
// gives it.
CmdUtils::SequenceContext::~SequenceContext() { EndCommandSequence(sequence_); }

void ErrorUtils::PMSetGlobalErrorCode(ErrorCode code, const PMString* message, const PMString*, void*) {
  Session::Get().Processor().SetGlobalError(code, message ? message->Translated().GetUTF8() : std::string());
}

ErrorCode ErrorUtils::PMGetGlobalErrorCode() { return Session::Get().Processor().GlobalError(); }
