#include "host/service/ServiceRegistry.h"

#include <algorithm>

#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/service/IServiceProvider.h"

ServiceRegistry::~ServiceRegistry() { Clear(); }

void ServiceRegistry::Clear() {
  for (HostObject* provider : providers_) provider->Release();
  providers_.clear();
  built_ = false;
}

void ServiceRegistry::Build() {
  built_ = true;
  for (ClassID cls : model_.Classes().AllClasses()) {
    const ResolvedClass* resolved = model_.Classes().Resolve(cls);
    if (!resolved || !resolved->Find(IID_ISERVICEPROVIDER)) continue;
    if (HostObject* object = model_.NewObject(cls)) providers_.push_back(object);
  }
}

std::vector<IPMUnknown*> ServiceRegistry::Providers(ServiceID service) {
  if (!built_) Build();
  std::vector<IPMUnknown*> result;
  for (HostObject* object : providers_) {
    InterfacePtr<IServiceProvider> provider(static_cast<IServiceProvider*>(object->Query(IID_ISERVICEPROVIDER)));
    std::vector<ServiceID> ids;
    provider->GetServiceIDs(ids);
    if (std::find(ids.begin(), ids.end(), service) != ids.end()) result.push_back(provider.get());
  }
  return result;
}
