// Offered by classes that provide a service: the host finds them by service
// ID (responders for document signals, draw-event handlers, ...).
#pragma once

#include <vector>

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/text/PMString.h"

class IServiceProvider : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ISERVICEPROVIDER;
  virtual PMString GetName() const = 0;
  // The services this provider answers.
  virtual void GetServiceIDs(std::vector<ServiceID>& serviceIDs) const = 0;
};

// Base of service providers: a name and a fixed list of service IDs.
#include "host/core/CPMUnknown.h"

class CServiceProvider : public CPMUnknown<IServiceProvider> {
 public:
  CServiceProvider(IPMUnknown* boss, PMString name, std::vector<ServiceID> serviceIDs)
      : CPMUnknown<IServiceProvider>(boss), name_(std::move(name)), serviceIDs_(std::move(serviceIDs)) {}
  PMString GetName() const override { return name_; }
  void GetServiceIDs(std::vector<ServiceID>& serviceIDs) const override {
    serviceIDs.insert(serviceIDs.end(), serviceIDs_.begin(), serviceIDs_.end());
  }

 private:
  PMString name_;
  std::vector<ServiceID> serviceIDs_;
};
