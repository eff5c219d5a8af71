// Told by a database before one of its objects is deleted or has its
// persistent state put back whole from a snapshot (undo, redo, rollback,
// reading a file, copying an object), and after an object came into being,
// was deleted or was put back. What an object's own implementations change in
// themselves is not told here: those know it.
// Lets code that keeps something derived from objects' state (an index, say)
// follow each change: forget what it took from the old state, then read the
// new one.
#pragma once

#include "host/db/UID.h"

class IDataBase;

class DataBaseListener {
 public:
  enum class Change { kCreated, kDeleted, kRestored };

  virtual ~DataBaseListener();
  // `uid` exists and still holds its old state; it is about to be deleted or
  // put back. Every such call is followed by ObjectChanged for `uid`.
  virtual void ObjectChanging(IDataBase* db, UID uid) = 0;
  virtual void ObjectChanged(IDataBase* db, UID uid, Change change) = 0;
  // The database is being destroyed; a listener that outlives it forgets it.
  virtual void DataBaseGoing(IDataBase* db) = 0;
};
