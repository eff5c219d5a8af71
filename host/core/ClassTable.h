// Class-table entries: which interfaces a class aggregates, and from which
// implementations they are built.
#pragma once

#include <vector>

#include "host/core/IDs.h"

struct InterfaceEntry {
  PMIID interfaceID;
  ImplementationID implementation;
};

struct ClassTableEntry {
  enum class Kind {
    kAddIn,  // puts interfaces into a class defined elsewhere
    kNew,    // defines a class
  };
  Kind kind = Kind::kNew;
  ClassID classID;
  ClassID parent;  // for kNew: the class inherited from (kInvalidClass: none)
  std::vector<InterfaceEntry> interfaces;
};
