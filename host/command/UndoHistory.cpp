#include "host/command/UndoHistory.h"

void UndoHistory::Push(UndoStep step) {
  undo_.push_back(std::move(step));
  redo_.clear();
}

void UndoHistory::Clear() {
  undo_.clear();
  redo_.clear();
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
