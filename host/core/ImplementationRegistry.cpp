/*
 * Keeps factories and aliases in two maps and resolves an alias before looking up the factory.
 */
#include "host/core/ImplementationRegistry.h"

bool ImplementationRegistry::Register(const ImplementationFactory& factory) {
  return factories_.emplace(factory.id, factory).second;
}

void ImplementationRegistry::AddAlias(ImplementationID alias, ImplementationID target) { aliases_[alias] = target; }

const ImplementationFactory* ImplementationRegistry::Find(ImplementationID id) const {
  // Takes one step only, and an alias wins over a factory registered under the same ID.
  if (auto alias = aliases_.find(id); alias != aliases_.end()) id = alias->second;
  auto found = factories_.find(id);
  return found == factories_.end() ? nullptr : &found->second;
}
