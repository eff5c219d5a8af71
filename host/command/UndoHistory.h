// The undo and redo steps of one document.
#pragma once

#include <vector>

#include "host/command/ICommand.h"
#include "host/core/InterfacePtr.h"
#include "host/db/ObjectSnapshot.h"
#include "host/text/PMString.h"

// One object's state before and after a step.
struct RecordedChange {
  UID uid;
  ObjectSnapshot before;
  ObjectSnapshot after;
};

struct UndoStep {
  PMString name;
  std::vector<RecordedChange> changes;  // in the order first changed
  // Every command of the step, outermost first, whose notification step runs
  // again on undo (in reverse) and redo.
  std::vector<InterfacePtr<ICommand>> commands;
};

class UndoHistory {
 public:
  void Push(UndoStep step);
  // The last step, to extend with changes of a command that makes no step of its own.
  UndoStep* Last() { return undo_.empty() ? nullptr : &undo_.back(); }
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  const PMString* UndoName() const { return undo_.empty() ? nullptr : &undo_.back().name; }
  const PMString* RedoName() const { return redo_.empty() ? nullptr : &redo_.back().name; }
  int32 UndoCount() const { return static_cast<int32>(undo_.size()); }
  int32 RedoCount() const { return static_cast<int32>(redo_.size()); }
  void Clear();

  // Moves the last undo step to the redo side and hands it over; the caller
  // must have a step to undo.
  UndoStep& TakeForUndo();
  UndoStep& TakeForRedo();

 private:
  std::vector<UndoStep> undo_;
  std::vector<UndoStep> redo_;
};
