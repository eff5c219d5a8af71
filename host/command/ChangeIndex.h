// Where a command level keeps each object's change: (database, UID) -> the
// change's place in the level's list. An open-addressing table in one array,
// so that recording the tens of thousands of objects of a large step makes no
// allocation per object; a level of a few changes is searched instead and
// builds no table at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/db/UID.h"

class IDataBase;

class ChangeIndex {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // The place given to (db, uid), or kNone.
  std::size_t Find(const IDataBase* db, UID uid) const;
  // Gives (db, uid), not yet in the index, place `at`.
  void Add(const IDataBase* db, UID uid, std::size_t at);
  void Clear() { slots_.clear(), used_ = 0; }
  bool IsEmpty() const { return used_ == 0; }

 private:
  struct Slot {
    const IDataBase* db = nullptr;  // null: free
    UID uid;
    std::size_t at = 0;
  };
  std::size_t Home(const IDataBase* db, UID uid) const;
  void Grow();

  std::vector<Slot> slots_;  // a power of two in size, at most half used
  std::size_t used_ = 0;
};
