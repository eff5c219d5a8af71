/*
 * Keeps undo and redo as two stacks whose ends are the next steps to take. A step keeps its serial
 * when it moves between them, so undoing back to the saved serial makes the document unmodified
 * again.
 */
#include "host/command/UndoHistory.h"

#include <algorithm>

void UndoHistory::Push(UndoStep step) {
  step.serial = ++lastSerial_;
  undo_.push_back(std::move(step));
  redo_.clear();
  Trim();
}

void UndoHistory::Clear() {
  // Read first, because emptying the stacks changes Position().
  bool modified = IsModified();
  undo_.clear();
  redo_.clear();
  floor_ = saved_ = ++lastSerial_;
  changedOutsideSteps_ = modified;
}

void UndoHistory::MarkSaved() {
  saved_ = Position();
  changedOutsideSteps_ = false;
}

void UndoHistory::SetLimit(int32 steps) {
  limit_ = std::max<int32>(1, steps);
  Trim();
}

void UndoHistory::Trim() {
  while (static_cast<int32>(undo_.size()) > limit_) {
    // With a limit of 1, pushing serial 2 drops serial 1 and sets floor_ to 1, so undoing
    // everything never matches a save at 0.
    floor_ = undo_.front().serial;  // undoing all that is left leads there, not to the start
    undo_.pop_front();
  }
}

std::size_t UndoHistory::ByteSize() const {
  std::size_t size = 0;
  auto add = [&](const UndoStep& step) {
    size += sizeof(UndoStep) + step.changes.capacity() * sizeof(StoredChange);
    for (const StoredChange& change : step.changes) size += change.ByteSize() - sizeof(StoredChange);
  };
  std::for_each(undo_.begin(), undo_.end(), add);
  std::for_each(redo_.begin(), redo_.end(), add);
  return size;
}

UndoStep& UndoHistory::TakeForUndo() {
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
  return redo_.back();
}

UndoStep& UndoHistory::TakeForRedo() {
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  return undo_.back();
}
