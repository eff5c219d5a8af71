// Told by a database before an object changes, is created or is deleted, so
// that the command being processed can be rolled back or undone.
#pragma once

#include "host/db/UID.h"

class IDataBase;

class ChangeRecorder {
 public:
  virtual ~ChangeRecorder();
  // Called before the first change of `uid`; the database has not changed it yet.
  virtual void WillChange(IDataBase* db, UID uid) = 0;
};
