// The persistent state of one database object at one moment: what undo, redo
// and rollback put back, and what a document file stores.
#pragma once

#include <utility>
#include <vector>

#include "host/core/IDs.h"

struct ObjectSnapshot {
  bool exists = false;
  ClassID classID;
  // Each persistent implementation's bytes, in the class's interface order.
  std::vector<std::pair<ImplementationID, std::vector<unsigned char>>> data;

  friend bool operator==(const ObjectSnapshot&, const ObjectSnapshot&) = default;
};
