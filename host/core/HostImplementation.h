// Reaching the host's own implementation class behind an object's interface,
// for host code that set up the object and needs more than the interface
// offers (binding a layout target to its selection, say).
#pragma once

#include "host/core/HostObject.h"

// The instance of implementation `id` in the object behind `anyInterface`, as
// `Impl`, or nullptr when the object has no such implementation. `Impl` must
// be the class that `id`'s factory builds.
template <class Impl>
Impl* FindHostImplementation(const IPMUnknown* anyInterface, ImplementationID id) {
  HostObject* object = GetHostObject(anyInterface);
  if (!object) return nullptr;
  for (const HostObject::Slot& slot : object->Slots())
    if (slot.factory->id == id) return static_cast<Impl*>(object->Instance(slot));
  return nullptr;
}
