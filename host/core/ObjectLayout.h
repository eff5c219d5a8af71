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
  // What a query searches: each interface with its instance's place, in slot
  // order, side by side.
  struct Entry {
    PMIID interfaceID;
    mutable uint32 instance;
  };

  ClassID classID;
  std::size_t blockSize = 0;  // bytes, the object's header included
  std::vector<Slot> slotList;  // in the class's interface order
  std::vector<Entry> entries;
  // The places of the instances are known once the first object of the
  // layout is built (an implementation's interface need not lie at the start
  // of its storage).
  mutable bool instancesPlaced = false;
};
