// The order in which a file's objects are put back when a document is read.
// Objects put back one after another lie near each other in memory, so an
// order that follows the walks over the document (a spread's items together)
// makes those walks touch less memory. The objects, the file and what anyone
// can read from the database are the same in every order.
#pragma once

#include <vector>

#include "host/db/UID.h"

class IDataBase;

class RestoreOrder {
 public:
  virtual ~RestoreOrder() = default;
  // Appends the objects best put back right after `restored`, which is in
  // `db` now, in the order they should follow it.
  virtual void Following(IDataBase* db, UID restored, std::vector<UID>* next) const = 0;
};
