/*
 * Runs the providers' Register and Unregister calls in pairs against one dispatcher, keeping a
 * reference to each handler in between.
 */
#include "host/drawing/DrawEventService.h"

#include "host/core/HostIDs.h"
#include "host/service/ServiceRegistry.h"

DrawEventService::~DrawEventService() { Stop(); }

DrawEventDispatcher& DrawEventService::Dispatcher() {
  if (!started_) {
    // Set before the loop, so a handler that calls Dispatcher from its Register gets the
    // dispatcher and does not start a second installation.
    started_ = true;
    for (IPMUnknown* provider : services_.Providers(kDrawEventHandlerService)) {
      InterfacePtr<IDrawEventHandler> handler(provider, UseDefaultIID());
      if (!handler) continue;
      handler->Register(&dispatcher_);
      installed_.push_back(handler);
    }
  }
  return dispatcher_;
}

void DrawEventService::Stop() {
  for (const auto& handler : installed_) handler->Unregister(&dispatcher_);
  installed_.clear();
  started_ = false;
}
