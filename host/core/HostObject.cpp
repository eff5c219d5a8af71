/*
 * Builds and tears down objects that share one block of memory with their implementations. Create
 * takes the class's layout from the registry, constructs the header and then each slot behind it;
 * the first object of a layout also records where the instances lie. When Release drops the last
 * reference, Destroy runs the destructor and frees the block.
 */
#include "host/core/HostObject.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <new>

#include "host/core/ImplementationRegistry.h"

namespace {
constexpr std::size_t kCacheLine = 64;
}  // namespace

HostObject* HostObject::Create(const ResolvedClass& cls, const ImplementationRegistry& registry, IDataBase* db,
                               UID uid) {
  const ObjectLayout* layout = registry.Layout(cls, sizeof(HostObject));
  if (!layout) return nullptr;
  auto* block = static_cast<std::byte*>(::operator new(layout->blockSize));
  auto* object = new (block) HostObject(layout, db, uid);
  object->refCount_ += kBuilding;
  for (std::size_t i = 0; i < layout->slotList.size(); ++i) {
    const Slot& slot = layout->slotList[i];
    IPMUnknown* instance = slot.factory->construct(block + slot.storage, object);
    const auto at = static_cast<uint32>(reinterpret_cast<std::byte*>(instance) - block);
    if (!layout->instancesPlaced) {
      // The layout starts with the storage offset here; the interface may lie further in, and Find
      // reads the entry, so both are set.
      slot.instance = at;
      if (layout->entryOfSlot[i] != ObjectLayout::kNoEntry) layout->entries[layout->entryOfSlot[i]].instance = at;
    }
    assert(slot.instance == at);
  }
  layout->instancesPlaced = true;
  object->refCount_ -= kBuilding;
  return object;
}

HostObject::~HostObject() {
  const std::span<const Slot> slots = Slots();
  for (std::size_t i = slots.size(); i-- > 0;) slots[i].factory->destroy(Instance(slots[i]));
}

void HostObject::Prefetch() const {
  const auto begin = reinterpret_cast<std::uintptr_t>(this);
  // Rounding down covers a block that starts mid-line: 60 bytes at address 100 touch the lines at
  // 64 and 128.
  for (std::uintptr_t line = begin / kCacheLine * kCacheLine; line < begin + layout_->blockSize; line += kCacheLine)
    __builtin_prefetch(reinterpret_cast<const void*>(line));
}

void HostObject::Destroy() const {
  HostObject* object = const_cast<HostObject*>(this);
  object->~HostObject();
  ::operator delete(static_cast<void*>(object));
}
