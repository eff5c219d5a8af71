// The host's session object (class kSessionBoss), handed to every plug-in in
// PlugIn::Loaded and valid until PlugIn::Unloading.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class IActiveContext;

class ISession : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ISESSION;
  // The context the user works in: front document, its selection and view.
  // Borrowed (no reference added); it lives as long as the session.
  virtual IActiveContext* GetActiveContext() const = 0;
};
