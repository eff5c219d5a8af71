// The service provider of the responder class (0x181B01): lists the document
// signals the responder answers, in the order 0xE0C, 0xE0F, 0xE19, 0xE10,
// 0xE12, 0xE14.
#pragma once

#include "host/service/IServiceProvider.h"

class LinksetsUIResponderServiceProvider final : public CServiceProvider {
 public:
  using CServiceProvider::CServiceProvider;
  // "LinksetsUI Responder Service".
  void GetName(PMString* name) override;
  // 0: the provider answers several services.
  ServiceID GetServiceID() override;
  bool16 IsDefaultServiceProvider() override { return kFalse; }
  int32 GetInstantiationPolicy() override { return 0; }
  bool16 HasMultipleIDs() const override { return kTrue; }
  // Appends the six signals to `serviceIDs`.
  void GetServiceIDs(std::vector<ServiceID>& serviceIDs) override;
};
