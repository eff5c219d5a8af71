// A set of UIDs of one database, for a walk that must meet each object once:
// a bit per UID for the UIDs the database handed out one after another, a
// hash set for any UID far beyond them (only a file can hold one). The bits
// stay proportional to what the walk expects to meet, so a walk over a few
// objects of a large document allocates no bit per object of the document.
#pragma once

#include <cstddef>
#include <unordered_set>
#include <vector>

#include "host/db/IDataBase.h"

class UIDSet {
 public:
  // For a walk expected to meet about `expected` objects of `db`.
  UIDSet(const IDataBase* db, std::size_t expected) {
    const std::size_t next = db->NextUID().Get();
    if (next <= kBitsPerObject * expected + kBitsAlways) dense_.resize(next);
  }
  // False when `uid` is in the set already.
  bool Insert(UID uid) {
    const std::size_t index = uid.Get();
    if (index >= dense_.size()) return sparse_.insert(uid).second;
    if (dense_[index]) return false;
    dense_[index] = true;
    return true;
  }

 private:
  static constexpr std::size_t kBitsPerObject = 64;
  static constexpr std::size_t kBitsAlways = 1 << 16;
  std::vector<bool> dense_;
  std::unordered_set<UID> sparse_;
};
