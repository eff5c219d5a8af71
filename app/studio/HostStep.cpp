/*
 * Wraps commands in a command sequence and turns a failure code into the global error before
 * closing it, the route by which the sequence learns of the failure.
 */
#include "app/studio/HostStep.h"

#include <string>

#include "host/command/CmdUtils.h"
#include "host/command/CommandProcessor.h"
#include "host/command/ErrorUtils.h"
#include "host/session/Session.h"

HostStep::HostStep(const char* name) : sequence_(CmdUtils::BeginCommandSequence()) {
  PMString stepName(name);
  sequence_->SetName(stepName);
}

ErrorCode HostStep::End(ErrorCode code) {
  if (code != kSuccess && ErrorUtils::PMGetGlobalErrorCode() == kSuccess) {
    // A command inside failed on its own level: its reason is the step's.
    PMString why(Session::Get().Processor().LastFailureMessage().c_str());
    why.SetTranslatable(kFalse);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &why);
  }
  ErrorCode result = CmdUtils::EndCommandSequence(sequence_);
  // Cleared once the result is taken, so the next step starts without this error.
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  return result;
}
