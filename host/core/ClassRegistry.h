// The classes the host can instantiate, assembled from every class table.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/core/ClassTable.h"

struct ObjectLayout;

// A class with its parents and add-ins applied: one implementation per interface.
struct ResolvedClass {
  ClassID classID;
  std::vector<InterfaceEntry> interfaces;  // parent's first, then own, then add-ins
  const InterfaceEntry* Find(PMIID iid) const;
  // The layout of its objects as the implementation registry last built it
  // (see ImplementationRegistry::Layout), and that registry's generation then.
  mutable const ObjectLayout* layout = nullptr;
  mutable uint64_t layoutGeneration = 0;
};

class ClassRegistry {
 public:
  // Adds one entry. A second kNew entry for the same class is refused with a
  // message in `error`.
  bool Add(const ClassTableEntry& entry, std::string* error);

  // The resolved class, or nullptr when no kNew entry defines it (or its
  // parent chain is broken or cyclic).
  const ResolvedClass* Resolve(ClassID cls) const;
  bool IsKnown(ClassID cls) const { return Resolve(cls) != nullptr; }
  // True when `cls` is `base` or derives from it.
  bool IsA(ClassID cls, ClassID base) const;
  // Every defined class, in ascending ID order.
  std::vector<ClassID> AllClasses() const;

 private:
  std::optional<ResolvedClass> Build(ClassID cls, int depth) const;

  std::unordered_map<ClassID, ClassTableEntry> definitions_;
  std::unordered_map<ClassID, std::vector<InterfaceEntry>> addIns_;
  mutable std::unordered_map<ClassID, std::optional<ResolvedClass>> cache_;
};
