// Told by a database after one of its objects came into being, was deleted,
// or had its persistent state put back whole from a snapshot (undo, redo,
// rollback, reading a file, copying an object). What an object's own
// implementations change in themselves is not told here: those know it.
// Lets code that keeps something derived from objects' state (an index, say)
// know when to read it again.
#pragma once

#include "host/db/UID.h"

class IDataBase;

class DataBaseListener {
 public:
  enum class Change { kCreated, kDeleted, kRestored };

  virtual ~DataBaseListener();
  virtual void ObjectChanged(IDataBase* db, UID uid, Change change) = 0;
  // The database is being destroyed; a listener that outlives it forgets it.
  virtual void DataBaseGoing(IDataBase* db) = 0;
};
