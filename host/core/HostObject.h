// An instance of a class: one implementation per interface of the class, one
// reference count for all of them. An object is one block of memory: a small
// header, then every implementation, in the class's interface order, so that
// a query and the implementations it answers lie side by side. Which
// interface each implementation answers, and where it lies, is its class's
// `ObjectLayout`, which all objects of the class share.
#pragma once

#include <cstdint>
#include <span>

#include "host/core/ClassRegistry.h"
#include "host/core/HostTypes.h"
#include "host/core/ImplementationFactory.h"
#include "host/core/ObjectLayout.h"
#include "host/db/UID.h"

class HostObject;
class IDataBase;
class ImplementationRegistry;

// Every object answers this host interface, which leads back to the object.
class IHostObject : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID{0x2D01};
  virtual HostObject* GetObject() const = 0;
};

// The object is its own identity: what its implementations know as their
// boss, and what IHostObject answers.
class HostObject final : public IHostObject {
 public:
  using Slot = ObjectLayout::Slot;

  // Builds every implementation of `cls`. Fails (answers nullptr) when an
  // implementation of the class is not registered. `db`/`uid` are set for
  // objects stored in a document database. The new object has one reference.
  // While they are built, implementations may ask the object for its
  // identity (IHostObject: its database and UID); asked for any other
  // interface then, it answers nullptr, as its implementations are not all
  // there yet.
  static HostObject* Create(const ResolvedClass& cls, const ImplementationRegistry& registry, IDataBase* db, UID uid);

  HostObject(const HostObject&) = delete;
  HostObject& operator=(const HostObject&) = delete;

  IPMUnknown* Query(PMIID iid) const {
    IPMUnknown* found = Borrow(iid);
    if (found) AddRef();
    return found;
  }
  IPMUnknown* QueryInterface(PMIID iid) const override { return Query(iid); }
  void AddRef() const override { ++refCount_; }
  void Release() const override {
    if (--refCount_ == 0) Destroy();
  }
  HostObject* GetObject() const override { return const_cast<HostObject*>(this); }
  HostObject* OwningObject() const override { return const_cast<HostObject*>(this); }
  // What Query answers, without a reference added: borrowed, valid while the
  // caller holds one to the object. For walks that only read.
  IPMUnknown* Borrow(PMIID iid) const {
    if (iid == IHostObject::kDefaultIID) return const_cast<HostObject*>(this);
    if (refCount_ >= kBuilding) return nullptr;
    const ObjectLayout::Entry* entry = layout_->Find(iid);
    return entry ? reinterpret_cast<IPMUnknown*>(reinterpret_cast<std::uintptr_t>(this) + entry->instance) : nullptr;
  }

  ClassID GetClass() const { return layout_->classID; }
  IDataBase* GetDataBase() const { return db_; }
  UID GetUID() const { return uid_; }
  // The class's slots, in its interface order; `Instance` is the slot's
  // implementation in this object.
  std::span<const Slot> Slots() const { return layout_->slotList; }
  IPMUnknown* Instance(const Slot& slot) const {
    return reinterpret_cast<IPMUnknown*>(reinterpret_cast<std::uintptr_t>(this) + slot.instance);
  }
  // For walks over many objects, which query each a little after they ask
  // for it: starts loading the object's header into the processor's caches
  // (reading nothing), or its whole block (header and implementations; this
  // reads the header, so it comes best a while after PrefetchHeader).
  // Neither changes anything.
  void PrefetchHeader() const { __builtin_prefetch(this); }
  void Prefetch() const;
  // The database forgets an object it deleted; live references keep it in
  // memory, detached.
  void Detach() { db_ = nullptr; }

 private:
  HostObject(const ObjectLayout* layout, IDataBase* db, UID uid) : layout_(layout), db_(db), uid_(uid) {}
  ~HostObject() override;
  void Destroy() const;

  // Create adds this to the count while it builds the implementations: a
  // count this high tells a query that the object is not whole yet.
  static constexpr int32 kBuilding = 1 << 30;

  const ObjectLayout* layout_;
  IDataBase* db_;
  UID uid_;
  mutable int32 refCount_ = 1;
};

// The object behind any of its interfaces, or nullptr.
inline HostObject* GetHostObject(const IPMUnknown* anyInterface) {
  return anyInterface ? anyInterface->OwningObject() : nullptr;
}

// Interface `Interface` of the object behind `anyInterface`, borrowed (no
// reference added: valid while the caller holds the object), or nullptr.
template <class Interface>
Interface* BorrowInterface(const IPMUnknown* anyInterface) {
  const HostObject* object = GetHostObject(anyInterface);
  return object ? static_cast<Interface*>(object->Borrow(Interface::kDefaultIID)) : nullptr;
}
