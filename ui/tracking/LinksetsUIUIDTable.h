// What one walk works out per UID, in one array (open addressing, linear
// probing): no allocation per entry, and Clear keeps the array for the next
// walk. kInvalidUID is never a key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/db/UID.h"

template <class Value>
class LinksetsUIUIDTable {
 public:
  // The value under `uid`, or nullptr.
  const Value* Find(UID uid) const {
    if (entries_.empty()) return nullptr;
    for (std::size_t at = Home(uid);; at = (at + 1) & (entries_.size() - 1)) {
      if (entries_[at].key == uid) return &entries_[at].value;
      if (entries_[at].key == kInvalidUID) return nullptr;
    }
  }
  // Puts `value` under `uid`, which has none, and answers it.
  Value Insert(UID uid, Value value) {
    if (2 * (count_ + 1) > entries_.size()) Grow();
    std::size_t at = Home(uid);
    while (entries_[at].key != kInvalidUID) at = (at + 1) & (entries_.size() - 1);
    entries_[at] = {uid, value};
    ++count_;
    return value;
  }
  void Clear() {
    if (count_ == 0) return;
    for (Entry& entry : entries_) entry.key = kInvalidUID;
    count_ = 0;
  }

 private:
  struct Entry {
    UID key = kInvalidUID;
    Value value{};
  };
  static constexpr std::size_t kFirstSize = 64;

  std::size_t Home(UID uid) const {
    return static_cast<std::size_t>((uint64_t{uid.Get()} * 0x9E3779B97F4A7C15ull) >> 32) & (entries_.size() - 1);
  }
  void Grow() {
    std::vector<Entry> old = std::move(entries_);
    entries_.assign(old.empty() ? kFirstSize : 2 * old.size(), Entry{});
    count_ = 0;
    for (const Entry& entry : old)
      if (entry.key != kInvalidUID) Insert(entry.key, entry.value);
  }

  std::vector<Entry> entries_;  // a power of two long, at most half full
  std::size_t count_ = 0;
};
