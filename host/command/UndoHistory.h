// The undo and redo steps of one document. The history keeps at most a
// limited number of undo steps (kDefaultUndoSteps unless set otherwise);
// pushing one more forgets the oldest, so memory does not grow without end.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "host/command/ICommand.h"
#include "host/command/StoredChange.h"
#include "host/core/InterfacePtr.h"
#include "host/text/PMString.h"

struct UndoStep {
  PMString name;
  std::vector<StoredChange> changes;  // in the order first changed
  // Every command of the step, outermost first, whose notification step runs
  // again on undo (in reverse) and redo.
  std::vector<InterfacePtr<ICommand>> commands;
};

class UndoHistory {
 public:
  // More than ordinary work makes before a document is saved and closed.
  static constexpr int32 kDefaultUndoSteps = 1000;

  void Push(UndoStep step);
  // The last step, to extend with changes of a command that makes no step of its own.
  UndoStep* Last() { return undo_.empty() ? nullptr : &undo_.back(); }
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  const PMString* UndoName() const { return undo_.empty() ? nullptr : &undo_.back().name; }
  const PMString* RedoName() const { return redo_.empty() ? nullptr : &redo_.back().name; }
  // The step that the next undo (redo) takes; the caller checks there is one.
  const UndoStep& NextUndo() const { return undo_.back(); }
  const UndoStep& NextRedo() const { return redo_.back(); }
  int32 UndoCount() const { return static_cast<int32>(undo_.size()); }
  int32 RedoCount() const { return static_cast<int32>(redo_.size()); }
  void Clear();

  // At least 1; the oldest steps beyond it are forgotten at once.
  void SetLimit(int32 steps);
  int32 Limit() const { return limit_; }
  // The memory the steps' recorded changes hold, in bytes.
  std::size_t ByteSize() const;

  // Moves the last undo step to the redo side and hands it over; the caller
  // must have a step to undo.
  UndoStep& TakeForUndo();
  UndoStep& TakeForRedo();

 private:
  void Trim();

  std::deque<UndoStep> undo_;
  std::vector<UndoStep> redo_;
  int32 limit_ = kDefaultUndoSteps;
};
