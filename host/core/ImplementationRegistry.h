// Every implementation the host can build, by implementation ID.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/core/ImplementationFactory.h"
#include "host/core/ObjectLayout.h"

struct ResolvedClass;

class ImplementationRegistry {
 public:
  // Registers a factory; a second registration of the same ID is refused and
  // answers false.
  bool Register(const ImplementationFactory& factory);
  // Makes `alias` build what `target` builds.
  void AddAlias(ImplementationID alias, ImplementationID target);

  // The factory for `id` (following aliases), or nullptr.
  const ImplementationFactory* Find(ImplementationID id) const;
  // The IDs (aliases too) that build an implementation stored only where it
  // is set (ImplementationFactory::storedWhenSet): few, for a writer of many
  // objects to look through.
  std::vector<ImplementationID> StoredWhenSet() const;

  // The layout of the objects of `cls`: its implementations after a header of
  // `headerSize` bytes, each at its alignment, in the class's interface
  // order. Worked out the first time and again after a registration or alias
  // changed what an implementation ID builds; every layout is kept as long as
  // the registry (objects made before keep theirs), one per distinct content.
  // nullptr when an implementation of the class is not registered.
  const ObjectLayout* Layout(const ResolvedClass& cls, std::size_t headerSize) const;

 private:
  std::unordered_map<ImplementationID, ImplementationFactory> factories_;
  std::unordered_map<ImplementationID, ImplementationID> aliases_;
  // Counts registrations and aliases; a layout worked out before the last
  // one is worked out again.
  uint64_t generation_ = 1;
  mutable std::unordered_map<ClassID, std::vector<std::unique_ptr<ObjectLayout>>> layouts_;
};
