// What the host needs to make, destroy and persist one implementation.
#pragma once

#include <cstddef>

#include "host/core/IPMUnknown.h"

class IPMStream;

struct ImplementationFactory {
  ImplementationID id;
  // Builds the implementation for the object whose identity is `boss`.
  IPMUnknown* (*construct)(IPMUnknown* boss) = nullptr;
  void (*destroy)(IPMUnknown* implementation) = nullptr;
  std::size_t size = 0;
  // Reads or writes the implementation's persistent state; null when the
  // implementation is not persistent.
  void (*readWrite)(IPMUnknown* implementation, IPMStream* stream, ImplementationID id) = nullptr;

  bool IsPersistent() const { return readWrite != nullptr; }
};

template <class Impl>
ImplementationFactory MakeFactory(ImplementationID id) {
  ImplementationFactory factory;
  factory.id = id;
  factory.construct = [](IPMUnknown* boss) -> IPMUnknown* { return new Impl(boss); };
  factory.destroy = [](IPMUnknown* implementation) { delete static_cast<Impl*>(implementation); };
  factory.size = sizeof(Impl);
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
