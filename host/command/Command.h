// Base of every command implementation. A command overrides its change step
// (Do), and may override its notification (DoNotify, DoAfterNotify) and naming
// (CreateName) steps; the host's processor does the rest (nesting, rollback, undo).
#pragma once

#include "host/command/ICommand.h"
#include "host/core/CPMUnknown.h"

class CommandProcessor;

class Command : public CPMUnknown<ICommand> {
 public:
  explicit Command(IPMUnknown* boss) : CPMUnknown<ICommand>(boss) {}

  void SetItemList(const UIDList& list) override { itemList_ = list; }
  const UIDList* GetItemList() const override { return itemList_ ? &*itemList_ : nullptr; }
  UIDList& GetItemListReference() override;
  CommandState GetCommandState() const override { return state_; }
  void SetUndoability(Undoability undoability) override { undoability_ = undoability; }
  Undoability GetUndoability() const override { return undoability_; }
  PMString* CreateName() override { return nullptr; }

 protected:
  // The change. Reports failure by setting the global error code.
  virtual void Do() = 0;
  // Tells observers what changed; also run again after undo and redo.
  virtual void DoNotify() {}
  // Runs once after the notification step, in the state kDoneAndNotified;
  // not run again on undo and redo. Setting the global error code here still
  // fails the command (and rolls it back).
  virtual void DoAfterNotify() {}

 private:
  friend class CommandProcessor;

  std::optional<UIDList> itemList_;
  CommandState state_ = kNotDone;
  Undoability undoability_ = kRegularUndo;
};
