// Every implementation the host can build, by implementation ID.
#pragma once

#include <string>
#include <unordered_map>

#include "host/core/ImplementationFactory.h"

class ImplementationRegistry {
 public:
  // Registers a factory; a second registration of the same ID is refused and
  // answers false.
  bool Register(const ImplementationFactory& factory);
  // Makes `alias` build what `target` builds.
  void AddAlias(ImplementationID alias, ImplementationID target);

  // The factory for `id` (following aliases), or nullptr.
  const ImplementationFactory* Find(ImplementationID id) const;

 private:
  std::unordered_map<ImplementationID, ImplementationFactory> factories_;
  std::unordered_map<ImplementationID, ImplementationID> aliases_;
};
