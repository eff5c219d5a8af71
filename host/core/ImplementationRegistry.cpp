/*
 * Resolves implementation IDs to factories and turns a class's interface list into a shared
 * ObjectLayout. Layout assigns offsets slot by slot, looks for an equal layout made earlier for
 * the class, and otherwise has PlaceEntries build the hash table that ObjectLayout::Find probes.
 * Register and AddAlias raise generation_, which makes layouts cached in resolved classes stale
 * without freeing them.
 */
#include "host/core/ImplementationRegistry.h"

#include <algorithm>

#include "host/core/ClassRegistry.h"

namespace {

constexpr std::size_t RoundUp(std::size_t offset, std::size_t alignment) {
  // Integer division drops the remainder: 41 at alignment 8 gives 48 / 8 * 8 = 48, and 48 stays
  // 48.
  return (offset + alignment - 1) / alignment * alignment;
}

// Leaves instance out of the comparison, since building the first object may have moved it from
// its provisional offset.
bool SameSlots(const ObjectLayout& layout, const std::vector<ObjectLayout::Slot>& slots) {
  if (layout.slotList.size() != slots.size()) return false;
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (layout.slotList[i].interfaceID != slots[i].interfaceID ||
        layout.slotList[i].implementation != slots[i].implementation || layout.slotList[i].factory != slots[i].factory)
      return false;
  return true;
}

// Multipliers tried for a layout's table, odd and well spread.
constexpr uint32 kMultipliers[] = {0x9E3779B1u, 0x85EBCA77u, 0xC2B2AE3Du, 0x27D4EB2Fu,
                                   0x165667B1u, 0xD3A2646Cu | 1u, 0xFD7046C5u, 0xB55A4F09u};

// Places the layout's first slot of each interface in its table; answers the
// probes a query of every interface makes, with `multiplier` and `shift`.
std::size_t Place(ObjectLayout* layout, uint32 multiplier, uint32 shift) {
  const std::size_t mask = layout->entries.size() - 1;
  std::fill(layout->entries.begin(), layout->entries.end(), ObjectLayout::Entry{});
  std::size_t probes = 0;
  for (std::size_t i = 0; i < layout->slotList.size(); ++i) {
    const ObjectLayout::Slot& slot = layout->slotList[i];
    // The product wraps at 32 bits and the shift keeps its top bits, so shift 28 gives a place
    // from 0 to 15 in a table of 16.
    std::size_t at = (slot.interfaceID.Get() * multiplier) >> shift;
    for (;; at = (at + 1) & mask, ++probes)
      if (layout->entries[at].instance == 0 || layout->entries[at].interfaceID == slot.interfaceID) break;
    ++probes;
    if (layout->entries[at].instance != 0) {  // an earlier slot answers this interface
      layout->entryOfSlot[i] = ObjectLayout::kNoEntry;
      continue;
    }
    layout->entries[at] = {slot.interfaceID, slot.instance};
    layout->entryOfSlot[i] = static_cast<uint32>(at);
  }
  return probes;
}

void PlaceEntries(ObjectLayout* layout) {
  std::size_t size = 2;
  uint32 shift = 31;
  // Five slots need at least 10 places, so size goes 2, 4, 8, 16 and shift 31 to 28. The free
  // places left over are what ends a probe for an absent interface.
  while (size < 2 * layout->slotList.size()) {
    size *= 2;
    --shift;
  }
  layout->entries.assign(size, {});
  layout->entryOfSlot.assign(layout->slotList.size(), ObjectLayout::kNoEntry);
  uint32 best = kMultipliers[0];
  std::size_t fewest = Place(layout, best, shift);
  for (uint32 multiplier : kMultipliers) {
    const std::size_t probes = Place(layout, multiplier, shift);
    if (probes < fewest) {
      fewest = probes;
      best = multiplier;
    }
  }
  // The loop leaves the table as the last multiplier filled it, so the best one has to fill it
  // again.
  Place(layout, best, shift);
  layout->multiplier = best;
  layout->shift = shift;
}

}  // namespace

bool ImplementationRegistry::Register(const ImplementationFactory& factory) {
  const bool added = factories_.emplace(factory.id, factory).second;
  if (added) ++generation_;
  return added;
}

void ImplementationRegistry::AddAlias(ImplementationID alias, ImplementationID target) {
  aliases_[alias] = target;
  ++generation_;
}

const ImplementationFactory* ImplementationRegistry::Find(ImplementationID id) const {
  // An alias wins over a factory with the same ID, and its target is looked up among the factories
  // only.
  if (auto alias = aliases_.find(id); alias != aliases_.end()) id = alias->second;
  auto found = factories_.find(id);
  return found == factories_.end() ? nullptr : &found->second;
}

std::vector<ImplementationID> ImplementationRegistry::StoredWhenSet() const {
  std::vector<ImplementationID> ids;
  for (const auto& [id, factory] : factories_)
    if (factory.storedWhenSet) ids.push_back(id);
  for (const auto& [alias, target] : aliases_)
    if (const ImplementationFactory* factory = Find(target); factory && factory->storedWhenSet) ids.push_back(alias);
  return ids;
}

const ObjectLayout* ImplementationRegistry::Layout(const ResolvedClass& cls, std::size_t headerSize) const {
  if (cls.layout && cls.layoutGeneration == generation_) return cls.layout;
  std::vector<ObjectLayout::Slot> slots;
  slots.reserve(cls.interfaces.size());
  std::size_t size = headerSize;
  for (const InterfaceEntry& entry : cls.interfaces) {
    const ImplementationFactory* factory = Find(entry.implementation);
    // Nothing has been cached at this point, so a later call tries again.
    if (!factory) return nullptr;
    size = RoundUp(size, factory->alignment);
    // The instance offset starts as the storage offset, which is nonzero behind a header; Place
    // would take 0 for a free entry.
    slots.push_back({entry.interfaceID, entry.implementation, factory, static_cast<uint32>(size),
                     static_cast<uint32>(size)});
    size += factory->size;
  }
  std::vector<std::unique_ptr<ObjectLayout>>& known = layouts_[cls.classID];
  const ObjectLayout* layout = nullptr;
  for (const auto& candidate : known)
    if (candidate->blockSize == size && SameSlots(*candidate, slots)) layout = candidate.get();
  if (!layout) {
    auto made = std::make_unique<ObjectLayout>();
    made->classID = cls.classID;
    made->blockSize = size;
    made->slotList = std::move(slots);
    PlaceEntries(made.get());
    layout = made.get();
    // Held by unique_ptr, the layout keeps its address when the vector grows, which objects and
    // cls.layout rely on.
    known.push_back(std::move(made));
  }
  cls.layout = layout;
  cls.layoutGeneration = generation_;
  return layout;
}
