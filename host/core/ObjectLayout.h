// How every object of one class is laid out in its block of memory: which
// interface each implementation answers, its factory and its place in the
// block. One layout serves every object of the class, so an object carries
// none of it: a query reads the object's header and this shared (and, being
// shared, nearly always cached) table.
#pragma once

#include <cstddef>
#include <vector>

#include "host/core/IDs.h"

struct ImplementationFactory;

struct ObjectLayout {
  struct Slot {
    PMIID interfaceID;
    ImplementationID implementation;
    const ImplementationFactory* factory;
    uint32 storage;   // where the implementation is built, from the block's start
    mutable uint32 instance;  // where the interface it answers lies, from the block's start
  };
  // What a query reads: each interface with its instance's place, in an
  // open-addressing table at most half full (a power of two, at least two
  // places), at the place a multiplicative hash of the interface ID gives or
  // the next free one after it; the multiplier is the one of a few that puts
  // the class's interfaces nearest their places. A free place has instance
  // 0, never an implementation's place (the header lies there).
  struct Entry {
    PMIID interfaceID;
    mutable uint32 instance = 0;
  };

  ClassID classID;
  std::size_t blockSize = 0;  // bytes, the object's header included
  std::vector<Slot> slotList;  // in the class's interface order
  std::vector<Entry> entries;
  uint32 multiplier = 1;
  uint32 shift = 31;  // 32 - log2(entries.size())
  // Where slot i's entry lies in `entries` (kNoEntry: an interface an
  // earlier slot answers already, which a query never reaches).
  std::vector<uint32> entryOfSlot;
  static constexpr uint32 kNoEntry = ~uint32{0};

  const Entry* Find(PMIID iid) const {
    const std::size_t mask = entries.size() - 1;
    for (std::size_t at = (iid.Get() * multiplier) >> shift;; at = (at + 1) & mask) {
      const Entry& entry = entries[at];
      if (entry.instance == 0) return nullptr;
      if (entry.interfaceID == iid) return &entry;
    }
  }
  // The places of the instances are known once the first object of the
  // layout is built (an implementation's interface need not lie at the start
  // of its storage).
  mutable bool instancesPlaced = false;
};
