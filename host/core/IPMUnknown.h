// The root of every interface: lookup of sibling interfaces and the shared
// reference count of the object that aggregates them.
#pragma once

#include "host/core/IDs.h"

class HostObject;

class IPMUnknown {
 public:
  // Answers the object's interface `interfaceID` with a reference added, or
  // nullptr when the object's class has no such interface.
  virtual IPMUnknown* QueryInterface(PMIID interfaceID) const = 0;
  virtual void AddRef() const = 0;
  virtual void Release() const = 0;
  // The object this interface belongs to, with no reference added and
  // nothing written; nullptr for an interface of no object. (What
  // `GetHostObject` answers: a walk over many objects reads it without
  // dirtying their reference counts.)
  virtual HostObject* OwningObject() const { return nullptr; }
  virtual ~IPMUnknown();
};
