// Finds service providers: one object of every class that carries the
// service-provider interface, made on first use and kept for the session.
#pragma once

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
  void Build();

  const ObjectModel& model_;
  bool built_ = false;
  std::vector<HostObject*> providers_;
};
