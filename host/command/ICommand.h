// A command: the only way a document changes. Its item list and parameter
// interfaces are its input; the host's command processor runs it.
#pragma once

#include <optional>

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/db/UIDList.h"

class PMString;

class ICommand : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ICOMMAND;

  enum CommandState {
    kNotDone = 0,  // not processed yet
    kDone = 1,     // the change step has run
    kDoneAndNotified = 2,
  };
  enum Undoability {
    // Changes join the undo step of the command or step they follow, and make
    // no step of their own.
    kAutoUndo = 0,
    kRegularUndo = 1,  // the default: an undo step of its own when outermost
  };

  // The command keeps its own copy of `list`.
  virtual void SetItemList(const UIDList& list) = 0;
  // nullptr until an item list is set.
  virtual const UIDList* GetItemList() const = 0;
  // The item list, made empty (without a database) if none was set.
  virtual UIDList& GetItemListReference() = 0;

  virtual CommandState GetCommandState() const = 0;
  virtual void SetUndoability(Undoability undoability) = 0;
  virtual Undoability GetUndoability() const = 0;
  // A new string that the caller owns: the command's undo name, untranslated;
  // nullptr for a command without a name.
  virtual PMString* CreateName() = 0;
};
