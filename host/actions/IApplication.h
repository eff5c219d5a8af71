// The host application (on the session object): what it hands out to
// plug-ins besides the active context.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class IApplication : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IAPPLICATION;
  // The application's menu object (class kMenuManagerBoss, carrying the
  // context-menu service) with a reference for the caller.
  virtual IPMUnknown* QueryMenuManager() const = 0;
};
