// The service provider of the draw-event handler class (0x181B05): offers the
// class to the host's draw-event service (0x1602).
#pragma once

#include "host/service/IServiceProvider.h"

class LinksetsUIDrwEvtServiceProvider final : public CServiceProvider {
 public:
  using CServiceProvider::CServiceProvider;
  // Leaves the name as it is.
  void GetName(PMString*) override {}
  ServiceID GetServiceID() override { return kDrawEventHandlerService; }
  bool16 IsDefaultServiceProvider() override { return kFalse; }
  int32 GetInstantiationPolicy() override { return 0; }
};
