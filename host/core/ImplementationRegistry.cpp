#include "host/core/ImplementationRegistry.h"

#include "host/core/ClassRegistry.h"

namespace {

constexpr std::size_t RoundUp(std::size_t offset, std::size_t alignment) {
  return (offset + alignment - 1) / alignment * alignment;
}

bool SameSlots(const ObjectLayout& layout, const std::vector<ObjectLayout::Slot>& slots) {
  if (layout.slotList.size() != slots.size()) return false;
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (layout.slotList[i].interfaceID != slots[i].interfaceID ||
        layout.slotList[i].implementation != slots[i].implementation || layout.slotList[i].factory != slots[i].factory)
      return false;
  return true;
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
  if (auto alias = aliases_.find(id); alias != aliases_.end()) id = alias->second;
  auto found = factories_.find(id);
  return found == factories_.end() ? nullptr : &found->second;
}

const ObjectLayout* ImplementationRegistry::Layout(const ResolvedClass& cls, std::size_t headerSize) const {
  if (cls.layout && cls.layoutGeneration == generation_) return cls.layout;
  std::vector<ObjectLayout::Slot> slots;
  slots.reserve(cls.interfaces.size());
  std::size_t size = headerSize;
  for (const InterfaceEntry& entry : cls.interfaces) {
    const ImplementationFactory* factory = Find(entry.implementation);
    if (!factory) return nullptr;
    size = RoundUp(size, factory->alignment);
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
    for (const ObjectLayout::Slot& slot : made->slotList) made->entries.push_back({slot.interfaceID, slot.instance});
    layout = made.get();
    known.push_back(std::move(made));
  }
  cls.layout = layout;
  cls.layoutGeneration = generation_;
  return layout;
}
