// Hands draw events to the handlers registered for their event class, in
// ascending priority value (equal values in order of registration). Holds a
// reference to each registered handler's object while it is registered.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "host/core/HostTypes.h"
#include "host/core/IDs.h"
#include "host/core/InterfacePtr.h"

class IDrawEventHandler;

class DrawEventDispatcher {
 public:
  DrawEventDispatcher() = default;
  ~DrawEventDispatcher();
  DrawEventDispatcher(const DrawEventDispatcher&) = delete;
  DrawEventDispatcher& operator=(const DrawEventDispatcher&) = delete;

  // Registering a handler again for the same class only changes its priority.
  void RegisterHandler(ClassID eventClass, IDrawEventHandler* handler, int32 priority);
  // Unknown registrations are ignored.
  void UnregisterHandler(ClassID eventClass, IDrawEventHandler* handler);
  // Calls the class's handlers until one answers true; answers whether one did.
  // Handlers may register and unregister while an event is dispatched; the
  // change applies from the next event.
  bool16 DispatchDrawEvent(ClassID eventClass, void* eventData);
  int32 HandlerCount(ClassID eventClass) const;

 private:
  struct Registration {
    ClassID eventClass;
    IDrawEventHandler* handler;
    int32 priority;
  };
  using Handlers = std::vector<InterfacePtr<IDrawEventHandler>>;
  // The handlers of `eventClass` in order, with references: an event holds
  // the list it started with, so that handlers may unregister while it runs.
  std::shared_ptr<const Handlers> HandlersOf(ClassID eventClass);

  std::vector<Registration> registrations_;  // kept sorted by priority, stable
  // Each event class's handlers, made at its first event after a change.
  std::unordered_map<ClassID, std::shared_ptr<const Handlers>> handlersOf_;
};
