// The classes and implementations the host knows, gathered from the host's own
// tables and every loaded plug-in.
#pragma once

#include "host/core/ClassRegistry.h"
#include "host/core/HostObject.h"
#include "host/core/ImplementationRegistry.h"

class ObjectModel {
 public:
  ClassRegistry& Classes() { return classes_; }
  const ClassRegistry& Classes() const { return classes_; }
  ImplementationRegistry& Implementations() { return implementations_; }
  const ImplementationRegistry& Implementations() const { return implementations_; }

  // A new object outside any database (commands, selections, utilities), with
  // one reference owned by the caller; nullptr for an unknown class.
  HostObject* NewObject(ClassID cls) const;

 private:
  ClassRegistry classes_;
  ImplementationRegistry implementations_;
};
