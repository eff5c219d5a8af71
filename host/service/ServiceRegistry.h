// Finds service providers: one object of every class that carries the
// service-provider interface, made on first use and kept for the session.
// Classes defined later (a plug-in loaded afterwards, a test's class) are
// picked up at the next lookup.
#pragma once

#include <set>
#include <vector>

#include "host/core/IDs.h"

class HostObject;
class IPMUnknown;
class ObjectModel;

class ServiceRegistry {
 public:
  explicit ServiceRegistry(const ObjectModel& model) : model_(model) {}
  ~ServiceRegistry();

  // The provider objects of `service`, in ascending class order. The registry
  // keeps them; query the interface you need from them.
  std::vector<IPMUnknown*> Providers(ServiceID service);
  // Drops every provider object (before the plug-ins that built them go).
  void Clear();

 private:
  // Makes the provider objects of the classes not looked at yet.
  void Update();

  const ObjectModel& model_;
  std::set<ClassID> examined_;
  std::vector<HostObject*> providers_;
};
