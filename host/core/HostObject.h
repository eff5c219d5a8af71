// An instance of a class: one implementation per interface of the class, one
// reference count for all of them.
#pragma once

#include <vector>

#include "host/core/ClassRegistry.h"
#include "host/core/ImplementationFactory.h"
#include "host/db/UID.h"

class IDataBase;
class ImplementationRegistry;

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

  IPMUnknown* Query(PMIID iid) const;
  void AddRef() const { ++refCount_; }
  void Release() const;

  ClassID GetClass() const { return classID_; }
  IDataBase* GetDataBase() const { return db_; }
  UID GetUID() const { return uid_; }
  const std::vector<Slot>& Slots() const { return slots_; }
  // The database forgets an object it deleted; live references keep it in
  // memory, detached.
  void Detach() { db_ = nullptr; }

 private:
  class Identity;
  HostObject(ClassID cls, IDataBase* db, UID uid);
  ~HostObject();

  ClassID classID_;
  IDataBase* db_;
  UID uid_;
  mutable int refCount_ = 1;
  Identity* identity_ = nullptr;
  std::vector<Slot> slots_;
};

// Every object answers this host interface, which leads back to the object.
class IHostObject : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID{0x2D01};
  virtual HostObject* GetObject() const = 0;
};

// The object behind any of its interfaces, or nullptr.
HostObject* GetHostObject(const IPMUnknown* anyInterface);
