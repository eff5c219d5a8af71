// The persistent state of one database object at one moment: what undo, redo
// and rollback put back, and what a document file stores.
#pragma once

#include <utility>
#include <vector>

#include "host/core/IDs.h"

struct ObjectSnapshot {
  bool exists = false;
  ClassID classID;
  // Each persistent implementation's bytes, in the class's interface order
  // when `whole`; otherwise only those of some implementations (what undo
  // keeps of an object whose other implementations did not change).
  std::vector<std::pair<ImplementationID, std::vector<unsigned char>>> data;
  bool whole = true;

  // The bytes of `implementation`, or nullptr when the snapshot has none.
  const std::vector<unsigned char>* Find(ImplementationID implementation) const {
    for (const auto& [id, bytes] : data)
      if (id == implementation) return &bytes;
    return nullptr;
  }

  friend bool operator==(const ObjectSnapshot&, const ObjectSnapshot&) = default;
};
