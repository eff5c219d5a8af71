// What the host needs to make, destroy and persist one implementation.
#pragma once

#include <cstddef>
#include <new>

#include "host/core/IPMUnknown.h"

class IPMStream;

struct ImplementationFactory {
  ImplementationID id;
  // Builds the implementation for the object whose identity is `boss` in
  // `storage` (`size` bytes at `alignment`, inside the object's block), and
  // ends it there.
  IPMUnknown* (*construct)(void* storage, IPMUnknown* boss) = nullptr;
  void (*destroy)(IPMUnknown* implementation) = nullptr;
  std::size_t size = 0;
  std::size_t alignment = 1;
  // Reads or writes the implementation's persistent state; null when the
  // implementation is not persistent.
  void (*readWrite)(IPMUnknown* implementation, IPMStream* stream, ImplementationID id) = nullptr;
  // An attribute most objects never have: it writes nothing while it holds
  // its default, and a file then leaves it out (an object read without it
  // starts with the default), so documents that never use it keep the bytes
  // they had before it existed.
  bool storedWhenSet = false;

  bool IsPersistent() const { return readWrite != nullptr; }
};

template <class Impl>
ImplementationFactory MakeFactory(ImplementationID id) {
  static_assert(alignof(Impl) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "an object's block has the default alignment");
  ImplementationFactory factory;
  factory.id = id;
  factory.construct = [](void* storage, IPMUnknown* boss) -> IPMUnknown* { return new (storage) Impl(boss); };
  factory.destroy = [](IPMUnknown* implementation) { static_cast<Impl*>(implementation)->~Impl(); };
  factory.size = sizeof(Impl);
  factory.alignment = alignof(Impl);
  return factory;
}

// For implementations with `void ReadWrite(IPMStream*, ImplementationID)`.
template <class Impl>
ImplementationFactory MakePersistentFactory(ImplementationID id) {
  ImplementationFactory factory = MakeFactory<Impl>(id);
  factory.readWrite = [](IPMUnknown* implementation, IPMStream* stream, ImplementationID implID) {
    static_cast<Impl*>(implementation)->ReadWrite(stream, implID);
  };
  return factory;
}

// For persistent implementations of attributes most objects never have (see
// `storedWhenSet`).
template <class Impl>
ImplementationFactory MakeStoredWhenSetFactory(ImplementationID id) {
  ImplementationFactory factory = MakePersistentFactory<Impl>(id);
  factory.storedWhenSet = true;
  return factory;
}
