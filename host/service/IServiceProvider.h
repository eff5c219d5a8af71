// Offered by classes that provide a service: the host finds them by service
// ID (responders for document signals, draw-event handlers, ...).
#pragma once

#include <vector>

#include "host/core/CPMUnknown.h"
#include "host/core/HostIDs.h"
#include "host/text/PMString.h"

class IServiceProvider : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ISERVICEPROVIDER;
  // Writes the provider's name into `name` (a provider may leave it as it is).
  virtual void GetName(PMString* name) = 0;
  // The one service of a provider without multiple IDs.
  virtual ServiceID GetServiceID() = 0;
  // Whether the provider is the default one of its service; 0 for ordinary providers.
  virtual bool16 IsDefaultServiceProvider() = 0;
  // How often the host makes the provider's object; 0: once per session.
  virtual int32 GetInstantiationPolicy() = 0;
  virtual bool16 HasMultipleIDs() const = 0;
  // Every service the provider answers.
  virtual void GetServiceIDs(std::vector<ServiceID>& serviceIDs) = 0;
};

// Base of service providers: answers one service unless a subclass says otherwise.
class CServiceProvider : public CPMUnknown<IServiceProvider> {
 public:
  using CPMUnknown<IServiceProvider>::CPMUnknown;
  void GetName(PMString*) override {}
  bool16 IsDefaultServiceProvider() override { return kFalse; }
  int32 GetInstantiationPolicy() override { return 0; }
  bool16 HasMultipleIDs() const override { return kFalse; }
  void GetServiceIDs(std::vector<ServiceID>& serviceIDs) override { serviceIDs.push_back(GetServiceID()); }
};
