/*
 * Keeps one object for each provider class and finds a service by asking every kept object for its
 * IDs. Each lookup first takes in new classes, so no separate registration call is needed.
 */
#include "host/service/ServiceRegistry.h"

#include <algorithm>

#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/service/IServiceProvider.h"

ServiceRegistry::~ServiceRegistry() { Clear(); }

void ServiceRegistry::Clear() {
  for (HostObject* provider : providers_) provider->Release();
  providers_.clear();
  examined_.clear();
}

void ServiceRegistry::Update() {
  for (ClassID cls : model_.Classes().AllClasses()) {
    // Noted before the checks, so a class without the interface, or whose object can't be made,
    // isn't tried again until Clear.
    if (!examined_.insert(cls).second) continue;
    const ResolvedClass* resolved = model_.Classes().Resolve(cls);
    if (!resolved || !resolved->Find(IID_ISERVICEPROVIDER)) continue;
    if (HostObject* object = model_.NewObject(cls)) providers_.push_back(object);
  }
  // Ascending class order, also for classes picked up late.
  std::sort(providers_.begin(), providers_.end(),
            [](const HostObject* a, const HostObject* b) { return a->GetClass() < b->GetClass(); });
}

std::vector<IPMUnknown*> ServiceRegistry::Providers(ServiceID service) {
  Update();
  std::vector<IPMUnknown*> result;
  for (HostObject* object : providers_) {
    InterfacePtr<IServiceProvider> provider(static_cast<IServiceProvider*>(object->Query(IID_ISERVICEPROVIDER)));
    std::vector<ServiceID> ids;
    provider->GetServiceIDs(ids);
    // The pointer outlives the local reference because providers_ holds the object; it is good
    // until Clear.
    if (std::find(ids.begin(), ids.end(), service) != ids.end()) result.push_back(provider.get());
  }
  return result;
}
