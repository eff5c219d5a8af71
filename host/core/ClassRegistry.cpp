/*
 * Collects class definitions and add-ins in whatever order they arrive, and merges them only when
 * a class is asked for. Resolve caches what Build makes, failures included, and Add empties that
 * cache. A pointer from Resolve therefore lasts only until the next Add.
 */
#include "host/core/ClassRegistry.h"

#include <algorithm>

#include "host/text/StringUtils.h"

namespace {
// Ends the walk up a cyclic parent chain; depths 0 to 64 are accepted, so a chain may have 65
// classes.
constexpr int kMaxClassDepth = 64;

// Replaces in place and appends what is new: {A:1, B:2} overlaid with {B:3, C:4} gives {A:1, B:3,
// C:4}.
void Overlay(std::vector<InterfaceEntry>& into, const std::vector<InterfaceEntry>& entries) {
  for (const InterfaceEntry& entry : entries) {
    auto same = std::find_if(into.begin(), into.end(),
                             [&](const InterfaceEntry& e) { return e.interfaceID == entry.interfaceID; });
    if (same != into.end())
      *same = entry;
    else
      into.push_back(entry);
  }
}
}  // namespace

const InterfaceEntry* ResolvedClass::Find(PMIID iid) const {
  for (const InterfaceEntry& entry : interfaces)
    if (entry.interfaceID == iid) return &entry;
  return nullptr;
}

bool ClassRegistry::Add(const ClassTableEntry& entry, std::string* error) {
  // Everything goes, since classes derived from this one hold its interfaces too.
  cache_.clear();
  if (entry.kind == ClassTableEntry::Kind::kAddIn) {
    auto& list = addIns_[entry.classID];
    list.insert(list.end(), entry.interfaces.begin(), entry.interfaces.end());
    return true;
  }
  if (!definitions_.emplace(entry.classID, entry).second) {
    if (error) *error = "class " + StringUtils::HexID(entry.classID.Get()) + " is defined twice";
    return false;
  }
  return true;
}

std::optional<ResolvedClass> ClassRegistry::Build(ClassID cls, int depth) const {
  auto definition = definitions_.find(cls);
  if (definition == definitions_.end() || depth > kMaxClassDepth) return std::nullopt;
  ResolvedClass resolved;
  resolved.classID = cls;
  if (definition->second.parent.IsValid()) {
    // The parent comes with its own add-ins applied, so derived classes inherit those as well.
    std::optional<ResolvedClass> parent = Build(definition->second.parent, depth + 1);
    if (!parent) return std::nullopt;
    resolved.interfaces = std::move(parent->interfaces);
  }
  Overlay(resolved.interfaces, definition->second.interfaces);
  // Applied last, so an add-in overrides the class's own entry, and a later add-in an earlier one.
  if (auto addIns = addIns_.find(cls); addIns != addIns_.end()) Overlay(resolved.interfaces, addIns->second);
  return resolved;
}

const ResolvedClass* ClassRegistry::Resolve(ClassID cls) const {
  auto cached = cache_.find(cls);
  if (cached == cache_.end()) cached = cache_.emplace(cls, Build(cls, 0)).first;
  return cached->second ? &*cached->second : nullptr;
}

bool ClassRegistry::IsA(ClassID cls, ClassID base) const {
  for (int depth = 0; cls.IsValid() && depth <= kMaxClassDepth; ++depth) {
    // Compared before the lookup, so an undefined class still counts as itself.
    if (cls == base) return true;
    auto definition = definitions_.find(cls);
    if (definition == definitions_.end()) return false;
    cls = definition->second.parent;
  }
  return false;
}

std::vector<ClassID> ClassRegistry::AllClasses() const {
  std::vector<ClassID> classes;
  for (const auto& entry : definitions_) classes.push_back(entry.first);
  std::sort(classes.begin(), classes.end());
  return classes;
}
