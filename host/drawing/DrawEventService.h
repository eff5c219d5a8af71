// The host's draw-event service (0x1602): installs the handlers of every
// provider of the service with one dispatcher, and removes them again.
#pragma once

#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/drawing/DrawEventDispatcher.h"
#include "host/drawing/IDrawEventHandler.h"

class ServiceRegistry;

class DrawEventService {
 public:
  explicit DrawEventService(ServiceRegistry& services) : services_(services) {}
  // Unregisters the installed handlers.
  ~DrawEventService();
  DrawEventService(const DrawEventService&) = delete;
  DrawEventService& operator=(const DrawEventService&) = delete;

  // The dispatcher, with the handlers installed on first use: each provider
  // object of service 0x1602 that offers IDrawEventHandler is asked to Register.
  DrawEventDispatcher& Dispatcher();
  // Asks every installed handler to Unregister (the next Dispatcher() installs
  // them again).
  void Stop();

 private:
  ServiceRegistry& services_;
  DrawEventDispatcher dispatcher_;
  bool started_ = false;
  std::vector<InterfacePtr<IDrawEventHandler>> installed_;
};
