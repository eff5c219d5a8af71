#include "host/core/HostObject.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "host/core/ImplementationRegistry.h"

namespace {

constexpr std::size_t kCacheLine = 64;
// Classes of up to this many interfaces find their factories without a list
// on the heap.
constexpr std::size_t kInlineFactories = 32;

constexpr std::size_t RoundUp(std::size_t offset, std::size_t alignment) {
  return (offset + alignment - 1) / alignment * alignment;
}

}  // namespace

HostObject::HostObject(ClassID cls, IDataBase* db, UID uid, Slot* slots, std::size_t slotCount,
                       std::size_t blockSize)
    : classID_(cls),
      db_(db),
      uid_(uid),
      identity_(this),
      slots_(slots),
      slotCount_(static_cast<uint32>(slotCount)),
      blockSize_(static_cast<uint32>(blockSize)) {}

HostObject* HostObject::Create(const ResolvedClass& cls, const ImplementationRegistry& registry, IDataBase* db,
                               UID uid) {
  // The block: the object, its slots, then each implementation at its
  // alignment. Each factory is found once; the list of them lives on the
  // stack unless the class has many interfaces.
  const std::size_t count = cls.interfaces.size();
  std::array<const ImplementationFactory*, kInlineFactories> inlineFactories;
  std::vector<const ImplementationFactory*> manyFactories;
  if (count > kInlineFactories) manyFactories.resize(count);
  const ImplementationFactory** factories = count > kInlineFactories ? manyFactories.data() : inlineFactories.data();
  const std::size_t slotsEnd = RoundUp(sizeof(HostObject), alignof(Slot)) + count * sizeof(Slot);
  std::size_t size = slotsEnd;
  for (std::size_t i = 0; i < count; ++i) {
    factories[i] = registry.Find(cls.interfaces[i].implementation);
    if (!factories[i]) return nullptr;
    size = RoundUp(size, factories[i]->alignment) + factories[i]->size;
  }
  auto* block = static_cast<std::byte*>(::operator new(size));
  auto* slots = reinterpret_cast<Slot*>(block + RoundUp(sizeof(HostObject), alignof(Slot)));
  auto* object = new (block) HostObject(cls.classID, db, uid, slots, count, size);
  for (std::size_t i = 0; i < count; ++i)
    new (&slots[i]) Slot{cls.interfaces[i].interfaceID, cls.interfaces[i].implementation, factories[i], nullptr};
  // The implementations at the places the size was counted with.
  std::size_t offset = slotsEnd;
  for (std::size_t i = 0; i < count; ++i) {
    offset = RoundUp(offset, factories[i]->alignment);
    slots[i].instance = factories[i]->construct(block + offset, &object->identity_);
    offset += factories[i]->size;
  }
  return object;
}

HostObject::~HostObject() {
  for (std::size_t i = slotCount_; i-- > 0;) slots_[i].factory->destroy(slots_[i].instance);
}

void HostObject::Prefetch() const {
  const auto begin = reinterpret_cast<std::uintptr_t>(this);
  for (std::uintptr_t line = begin / kCacheLine * kCacheLine; line < begin + blockSize_; line += kCacheLine)
    __builtin_prefetch(reinterpret_cast<const void*>(line));
}

IPMUnknown* HostObject::Query(PMIID iid) const {
  if (iid == IHostObject::kDefaultIID) {
    AddRef();
    return const_cast<Identity*>(&identity_);
  }
  for (const Slot& slot : Slots()) {
    if (slot.interfaceID == iid) {
      AddRef();
      return slot.instance;
    }
  }
  return nullptr;
}

void HostObject::Release() const {
  if (--refCount_ != 0) return;
  HostObject* object = const_cast<HostObject*>(this);
  object->~HostObject();
  ::operator delete(static_cast<void*>(object));
}

HostObject* GetHostObject(const IPMUnknown* anyInterface) {
  if (!anyInterface) return nullptr;
  IPMUnknown* identity = anyInterface->QueryInterface(IHostObject::kDefaultIID);
  if (!identity) return nullptr;
  HostObject* object = static_cast<IHostObject*>(identity)->GetObject();
  identity->Release();
  return object;
}
