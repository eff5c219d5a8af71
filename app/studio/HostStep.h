// Several host commands run as one named undo step, as the studio's gestures
// that need more than one command run them (Cut, Add Spread, a paste that
// makes the clipboard's linksets again). A command failing inside does not end
// the step by itself: the caller decides, and End rolls the whole step back
// on a failure, handing on the reason the failed command gave, so that the
// window can say why nothing was done.
#pragma once

#include "host/core/HostTypes.h"

class ICommandSequence;

class HostStep {
 public:
  explicit HostStep(const char* name);
  HostStep(const HostStep&) = delete;
  HostStep& operator=(const HostStep&) = delete;

  // Ends the step, rolled back unless `code` is kSuccess; the step's result.
  ErrorCode End(ErrorCode code);

 private:
  ICommandSequence* sequence_;
};
