// Told by a database before an object changes, is created or is deleted, so
// that the command being processed can be rolled back or undone; and told when
// an object can't be made, so that the command fails.
#pragma once

#include <string>

#include "host/core/IDs.h"
#include "host/db/UID.h"

class IDataBase;

class ChangeRecorder {
 public:
  virtual ~ChangeRecorder();
  // Called before a change of `uid`; the database has not changed it yet.
  // `implementation` is the one persistent implementation about to change,
  // or kInvalidImpl when the object as a whole is made, deleted or changed.
  virtual void WillChange(IDataBase* db, UID uid, ImplementationID implementation) = 0;
  // Called when `db` refuses to make an object; `why` says why, for the user.
  virtual void CannotCreate(IDataBase* db, const std::string& why) = 0;
};
