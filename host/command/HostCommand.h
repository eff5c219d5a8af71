// Base of the host's own commands that observers follow (grouping, deleting,
// moving page items, spread changes). Its change step is one frame:
//
//   1. CheckInput: refuses bad input before anyone is told (the command fails).
//   2. On the document's subject, protocol IID_ICOMMANDCLASSNOTIFY, change =
//      the command's class, state kNotDone (unless NotifiesClassWhenDone).
//   3. Prepare: changes observers must already see in the next notification
//      (none for most commands).
//   4. Protocol IID_ICOMMANDPHASENOTIFY, change kBeforeDoMessage.
//   5. Execute: the work.
//   6. Protocol IID_ICOMMANDPHASENOTIFY, change kAfterDoMessage.
//   7. After the notification step, for a class that NotifiesClassWhenDone:
//      protocol IID_ICOMMANDCLASSNOTIFY in the state kDoneAndNotified.
//
// Changed-by is always the command (its ICommand*). An observer cancels the
// command by setting the global error code while it is told: the frame stops
// there, the processor rolls everything back (changes made by observers
// included) and ProcessCommand answers that code. The notifications belong to
// the change step, so undo and redo do not send them again.
#pragma once

#include "host/command/Command.h"
#include "host/text/PMString.h"

class IDataBase;

class HostCommand : public Command {
 public:
  using Command::Command;

 protected:
  // The database the command works on: its item list's. A command without one
  // fails before telling anyone.
  IDataBase* DataBase() const;
  // Checks the item list and parameters without changing the document; may put
  // the command's own parameters into their final form. False fails the command.
  virtual bool CheckInput() = 0;
  virtual void Prepare() {}
  // Reports failure through the global error code.
  virtual void Execute() {}
  virtual bool NotifiesClassWhenDone() const { return false; }

 private:
  void Do() final;
  void DoAfterNotify() final;
  // Tells the document's observers; false when one of them cancelled.
  bool Tell(ClassID change, PMIID protocol);
};
