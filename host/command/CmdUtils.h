// Making and running commands.
#pragma once

#include "host/command/ICommand.h"
#include "host/command/ICommandSequence.h"

namespace CmdUtils {
// A new command of class `cls` with one reference for the caller, or nullptr
// when the class is unknown or has no command interface.
ICommand* CreateCommand(ClassID cls);
// Runs the command; 0 on success, else the error code its change step left.
ErrorCode ProcessCommand(ICommand* command);
ICommandSequence* BeginCommandSequence();
ErrorCode EndCommandSequence(ICommandSequence* sequence);

// Opens a command sequence for the lifetime of the object.
class SequenceContext {
 public:
  explicit SequenceContext(const PMString* name = nullptr);
  ~SequenceContext();
  SequenceContext(const SequenceContext&) = delete;
  SequenceContext& operator=(const SequenceContext&) = delete;
  ICommandSequence* GetSequence() const { return sequence_; }

 private:
  ICommandSequence* sequence_;
};
}  // namespace CmdUtils
