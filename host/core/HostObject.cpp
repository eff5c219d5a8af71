/*
 * Builds an object and its implementations in one heap block, answers queries from its slots, and
 * frees the block when the shared reference count reaches zero. Create sizes the block, places the
 * object and fills the slots, then runs the constructors, handing each the object's identity.
 * GetHostObject gets from an interface back to the object by querying for that same identity.
 */
#include "host/core/HostObject.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "host/core/ImplementationRegistry.h"

namespace {

constexpr std::size_t kCacheLine = 64;

// The next multiple of `alignment` at or above `offset`: 50 at alignment 8 gives 57 / 8 * 8 = 56.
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
  // alignment.
  std::vector<const ImplementationFactory*> factories;
  factories.reserve(cls.interfaces.size());
  std::size_t size = RoundUp(sizeof(HostObject), alignof(Slot)) + cls.interfaces.size() * sizeof(Slot);
  std::vector<std::size_t> offsets;
  offsets.reserve(cls.interfaces.size());
  for (const InterfaceEntry& entry : cls.interfaces) {
    const ImplementationFactory* factory = registry.Find(entry.implementation);
    // Nothing has been allocated for the object yet, so there is no block to free here.
    if (!factory) return nullptr;
    size = RoundUp(size, factory->alignment);
    offsets.push_back(size);
    size += factory->size;
    factories.push_back(factory);
  }
  auto* block = static_cast<std::byte*>(::operator new(size));
  auto* slots = reinterpret_cast<Slot*>(block + RoundUp(sizeof(HostObject), alignof(Slot)));
  auto* object = new (block) HostObject(cls.classID, db, uid, slots, cls.interfaces.size(), size);
  // The slots are all filled before the first constructor runs, because a constructor can already
  // reach them through the identity it is given.
  for (std::size_t i = 0; i < factories.size(); ++i)
    new (&slots[i]) Slot{cls.interfaces[i].interfaceID, cls.interfaces[i].implementation, factories[i], nullptr};
  for (std::size_t i = 0; i < factories.size(); ++i)
    slots[i].instance = factories[i]->construct(block + offsets[i], &object->identity_);
  return object;
}

// Destroys in the reverse order of construction. The slots lie in the block itself and stay
// readable until Release frees it.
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
  // The block came from a plain operator new, so the destructor is called by hand before the
  // memory goes back.
  object->~HostObject();
  ::operator delete(static_cast<void*>(object));
}

HostObject* GetHostObject(const IPMUnknown* anyInterface) {
  if (!anyInterface) return nullptr;
  IPMUnknown* identity = anyInterface->QueryInterface(IHostObject::kDefaultIID);
  if (!identity) return nullptr;
  HostObject* object = static_cast<IHostObject*>(identity)->GetObject();
  // Drops the reference the query added, so the result is borrowed and lasts only while someone
  // else holds a reference.
  identity->Release();
  return object;
}
