/*
 * Finds the position stored for a database and UID through a hash table that steps to the next
 * slot on a collision. A null db marks a free slot, and Add does not check for an existing pair.
 */
#include "host/command/ChangeIndex.h"

std::size_t ChangeIndex::Home(const IDataBase* db, UID uid) const {
  // UIDs are handed out one after another: a multiplicative hash spreads
  // them, and the database's address tells documents apart.
  const auto key = (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(db)) << 20) ^ uid.Get();
  // The mask needs a power-of-two slot count, which Grow keeps.
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
}

std::size_t ChangeIndex::Find(const IDataBase* db, UID uid) const {
  if (slots_.empty()) return kNone;
  for (std::size_t i = Home(db, uid);; i = (i + 1) & (slots_.size() - 1)) {
    const Slot& slot = slots_[i];
    if (!slot.db) return kNone;
    if (slot.db == db && slot.uid == uid) return slot.at;
  }
}

void ChangeIndex::Add(const IDataBase* db, UID uid, std::size_t at) {
  // At most half the slots fill, so probing always meets a free one: with 32 slots, the 17th entry
  // grows the table.
  if ((used_ + 1) * 2 > slots_.size()) Grow();
  std::size_t i = Home(db, uid);
  while (slots_[i].db) i = (i + 1) & (slots_.size() - 1);
  slots_[i] = {db, uid, at};
  ++used_;
}

void ChangeIndex::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 32 : old.size() * 2, Slot());
  for (const Slot& slot : old) {
    if (!slot.db) continue;
    // Home depends on the slot count, so each entry is placed anew.
    std::size_t i = Home(slot.db, slot.uid);
    while (slots_[i].db) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = slot;
  }
}
