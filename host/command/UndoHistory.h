// The undo and redo steps of one document. The history keeps at most a
// limited number of undo steps (kDefaultUndoSteps unless set otherwise);
// pushing one more forgets the oldest, so memory does not grow without end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "host/command/ICommand.h"
#include "host/command/StoredChange.h"
#include "host/core/InterfacePtr.h"
#include "host/text/PMString.h"

struct UndoStep {
  PMString name;
  // Names the state the step leads to; given by the history, never reused.
  std::uint64_t serial = 0;
  std::vector<StoredChange> changes;  // in the order first changed
  // Every command of the step, outermost first, whose notification step runs
  // again on undo (in reverse) and redo.
  std::vector<InterfacePtr<ICommand>> commands;
};

// Besides the steps, the history knows the position the document was saved
// (or opened) at: the document is modified exactly when its undo position
// differs from that one, or when something changed it that no step takes back.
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
  // Forgets every step; the document stays as modified as it was.
  void Clear();

  // At least 1; the oldest steps beyond it are forgotten at once.
  void SetLimit(int32 steps);
  int32 Limit() const { return limit_; }
  // The memory the steps' recorded changes hold, in bytes.
  std::size_t ByteSize() const;

  // Where the document stands: the serial of the last step to undo (0 with
  // none, or the serial of the last step forgotten below it).
  std::uint64_t Position() const { return undo_.empty() ? floor_ : undo_.back().serial; }
  // The document was saved, or opened: this position is unmodified.
  void MarkSaved();
  // Something changed the document outside every step (no undo brings the
  // saved state back): modified until the next save.
  void MarkChangedOutsideSteps() { changedOutsideSteps_ = true; }
  bool IsModified() const { return changedOutsideSteps_ || Position() != saved_; }

  // Moves the last undo step to the redo side and hands it over; the caller
  // must have a step to undo.
  UndoStep& TakeForUndo();
  UndoStep& TakeForRedo();

 private:
  void Trim();

  std::deque<UndoStep> undo_;
  std::vector<UndoStep> redo_;
  int32 limit_ = kDefaultUndoSteps;

  std::uint64_t lastSerial_ = 0;
  std::uint64_t floor_ = 0;  // the position with no step left to undo
  std::uint64_t saved_ = 0;
  bool changedOutsideSteps_ = false;
};
