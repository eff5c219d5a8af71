// An instance of a class: one implementation per interface of the class, one
// reference count for all of them. An object is one block of memory: its
// header, its slots and every implementation, in the class's interface order,
// so that a query and the implementations it answers lie side by side.
#pragma once

#include <span>

#include "host/core/ClassRegistry.h"
#include "host/core/HostTypes.h"
#include "host/core/ImplementationFactory.h"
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

class HostObject {
 public:
  struct Slot {
    PMIID interfaceID;
    ImplementationID implementation;
    const ImplementationFactory* factory;
    IPMUnknown* instance;
  };

  // Builds every implementation of `cls`. Fails (answers nullptr) when an
  // implementation of the class is not registered. `db`/`uid` are set for
  // objects stored in a document database. The new object has one reference.
  static HostObject* Create(const ResolvedClass& cls, const ImplementationRegistry& registry, IDataBase* db, UID uid);

  HostObject(const HostObject&) = delete;
  HostObject& operator=(const HostObject&) = delete;

  IPMUnknown* Query(PMIID iid) const;
  void AddRef() const { ++refCount_; }
  void Release() const;

  ClassID GetClass() const { return classID_; }
  IDataBase* GetDataBase() const { return db_; }
  UID GetUID() const { return uid_; }
  std::span<const Slot> Slots() const { return {slots_, slotCount_}; }
  // For walks over many objects, which query each a little after they ask
  // for it: starts loading the object's header into the processor's caches
  // (reading nothing), or its whole block (header, slots, implementations;
  // this reads the header, so it comes best a while after PrefetchHeader).
  // Neither changes anything.
  void PrefetchHeader() const { __builtin_prefetch(this); }
  void Prefetch() const;
  // The database forgets an object it deleted; live references keep it in
  // memory, detached.
  void Detach() { db_ = nullptr; }

 private:
  // The object's identity, what its implementations know as their boss.
  class Identity final : public IHostObject {
   public:
    explicit Identity(HostObject* object) : object_(object) {}
    IPMUnknown* QueryInterface(PMIID iid) const override { return object_->Query(iid); }
    void AddRef() const override { object_->AddRef(); }
    void Release() const override { object_->Release(); }
    HostObject* GetObject() const override { return object_; }

   private:
    HostObject* object_;
  };

  HostObject(ClassID cls, IDataBase* db, UID uid, Slot* slots, std::size_t slotCount, std::size_t blockSize);
  ~HostObject();

  ClassID classID_;
  IDataBase* db_;
  UID uid_;
  mutable int refCount_ = 1;
  Identity identity_;
  // In the object's own block, right after the object.
  Slot* slots_;
  uint32 slotCount_;
  uint32 blockSize_;  // bytes, the object included
};

// The object behind any of its interfaces, or nullptr.
HostObject* GetHostObject(const IPMUnknown* anyInterface);
