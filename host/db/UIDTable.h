// UID -> value in one open-addressing array (linear probing): no allocation
// per entry, one probe per question where a node-based map takes two cache
// misses. UIDs handed out one after another (the members of one linkset,
// mostly) land in neighbouring slots: runs of eight UIDs keep their order,
// and only the runs are scattered, so that a walk over a linkset's members
// reads a few cache lines. kInvalidUID, which a damaged list may hold, is
// kept beside the slots. Clear keeps the room, so that a table filled again and again (once per drawing walk) stops
// allocating. Header-only: the model's parent index and the outline handler
// of the user-interface plug-in both use it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "host/db/UID.h"

template <class Value>
class UIDTable {
 public:
  // The value under `uid`, or nullptr.
  Value* Find(UID uid) {
    if (uid == kInvalidUID) return hasInvalid_ ? &invalid_ : nullptr;
    if (slots_.empty()) return nullptr;
    Slot& slot = slots_[Place(uid)];
    return slot.Used() ? &slot.value : nullptr;
  }
  const Value* Find(UID uid) const { return const_cast<UIDTable*>(this)->Find(uid); }
  bool Contains(UID uid) const { return Find(uid) != nullptr; }
  // The slot where a search for `uid` starts (nullptr without slots), for
  // loading it into the processor's caches ahead of the search. The caller
  // prefetches it itself: a compiler may drop a call that only prefetches.
  const void* SearchStart(UID uid) const { return slots_.empty() ? nullptr : &slots_[Home(uid)]; }

  // Puts `value` under `uid` when nothing is there; answers the value under
  // `uid` and whether it was put there now.
  std::pair<Value*, bool> TryEmplace(UID uid, Value value) {
    if (Value* found = Find(uid)) return {found, false};
    return {&Insert(uid, std::move(value)), true};
  }

  // Puts `value` under `uid`, which holds nothing, and answers it there.
  Value& Insert(UID uid, Value value) {
    ++size_;
    if (uid == kInvalidUID) {
      hasInvalid_ = true;
      invalid_ = std::move(value);
      return invalid_;
    }
    if (size_ * 2 > slots_.size()) Rehash(size_ * 2);
    std::size_t i = Home(uid);
    while (slots_[i].Used()) i = Next(i);
    slots_[i] = Slot{uid, std::move(value)};
    return slots_[i].value;
  }

  // Takes `uid` out; false when it was not there.
  bool Erase(UID uid) {
    if (uid == kInvalidUID) {
      if (!hasInvalid_) return false;
      hasInvalid_ = false;
      invalid_ = Value();
      --size_;
      return true;
    }
    if (slots_.empty()) return false;
    std::size_t hole = Place(uid);
    if (!slots_[hole].Used()) return false;
    // Moves back every later entry of the run that may sit in the hole (its
    // home is not between the hole and its slot), so that no search stops
    // early at a free slot.
    for (std::size_t i = Next(hole); slots_[i].Used(); i = Next(i)) {
      const std::size_t home = Home(slots_[i].key);
      const bool movable = hole <= i ? (home <= hole || home > i) : (home <= hole && home > i);
      if (!movable) continue;
      slots_[hole] = std::move(slots_[i]);
      hole = i;
    }
    slots_[hole] = Slot();
    --size_;
    return true;
  }

  // Takes every entry out and keeps the slots for the next ones.
  void Clear() {
    if (size_ == 0) return;
    for (Slot& slot : slots_)
      if (slot.Used()) slot = Slot();
    hasInvalid_ = false;
    invalid_ = Value();
    size_ = 0;
  }
  // Room for `count` entries without growing.
  void Reserve(std::size_t count) {
    if (count * 2 > slots_.size()) Rehash(count * 2);
  }
  std::size_t Size() const { return size_; }
  // Calls `visit(uid, value)` for every entry, in no particular order.
  template <class Visit>
  void ForEach(const Visit& visit) const {
    if (hasInvalid_) visit(kInvalidUID, invalid_);
    for (const Slot& slot : slots_)
      if (slot.Used()) visit(slot.key, slot.value);
  }
  // How many entries fit before the table grows.
  std::size_t Capacity() const { return slots_.size() / 2; }

 private:
  // A free slot's key is kInvalidUID, which never has a slot: no flag
  // beside the key, so that a slot of a small value is no larger than the
  // key and the value.
  struct Slot {
    UID key;
    Value value{};
    bool Used() const { return key != kInvalidUID; }
  };

  // The slot holding `uid`, or the free slot where its search ends; the
  // table has slots, and `uid` is not kInvalidUID.
  std::size_t Place(UID uid) const {
    std::size_t i = Home(uid);
    while (slots_[i].Used() && slots_[i].key != uid) i = Next(i);
    return i;
  }

  // The run's block of eight slots is the top bits of its number times
  // 2^64 / golden ratio, which spreads runs one after another evenly over
  // the blocks: UIDs one after another each find their slot at once.
  std::size_t Home(UID uid) const {
    const std::uint64_t value = uid.Get();
    const std::uint64_t block = ((value >> 3) * 0x9E3779B97F4A7C15ull) >> blockShift_;
    return static_cast<std::size_t>((block << 3) | (value & 7));
  }
  std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

  // Puts the entries in at least `wanted` slots, a power of two.
  void Rehash(std::size_t wanted) {
    std::size_t size = 16;
    while (size < wanted) size *= 2;
    size = std::max(size, slots_.size());
    // The old slots are held while their entries move; slots of which none
    // is used (a cleared table's) go first, so that a table cleared and
    // filled again does not hold old and new slots together.
    std::vector<Slot> old = std::move(slots_);
    if (std::none_of(old.begin(), old.end(), [](const Slot& slot) { return slot.Used(); })) old = std::vector<Slot>();
    slots_.clear();
    slots_.resize(size);
    blockShift_ = 64;
    for (std::size_t blocks = size / 8; blocks > 1; blocks /= 2) --blockShift_;
    for (Slot& slot : old) {
      if (!slot.Used()) continue;
      std::size_t i = Home(slot.key);
      while (slots_[i].Used()) i = Next(i);
      slots_[i] = std::move(slot);
    }
  }

  std::vector<Slot> slots_;  // a power of two in size, at least 16, at most half used
  unsigned blockShift_ = 63;  // 64 - log2(the number of blocks of eight slots)
  bool hasInvalid_ = false;
  Value invalid_{};
  std::size_t size_ = 0;
};
