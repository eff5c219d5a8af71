/*
 * Keeps one list of registrations for all event classes, sorted by priority, and derives from it a
 * separate handler list for each class when an event first needs it. Each change to the
 * registrations throws the derived lists away, and the next event builds its list again. A running
 * event keeps its own share of the list it began with.
 */
#include "host/drawing/DrawEventDispatcher.h"

#include <algorithm>

#include "host/core/InterfacePtr.h"
#include "host/drawing/IDrawEventHandler.h"

DrawEventDispatcher::~DrawEventDispatcher() {
  handlersOf_.clear();
  for (const Registration& registration : registrations_) registration.handler->Release();
}

void DrawEventDispatcher::RegisterHandler(ClassID eventClass, IDrawEventHandler* handler, int32 priority) {
  if (!handler) return;
  // Drops an earlier registration of the same pair, so a handler is never listed twice for one
  // class.
  UnregisterHandler(eventClass, handler);
  // UnregisterHandler returns early when it finds nothing, so the derived lists must be cleared
  // here too.
  handlersOf_.clear();
  handler->AddRef();
  // upper_bound finds the first entry with a greater priority value. With 10, 20, 30 registered, a
  // new 20 goes in just before the 30, behind the older 20.
  auto after = std::upper_bound(registrations_.begin(), registrations_.end(), priority,
                                [](int32 value, const Registration& r) { return value < r.priority; });
  registrations_.insert(after, {eventClass, handler, priority});
}

void DrawEventDispatcher::UnregisterHandler(ClassID eventClass, IDrawEventHandler* handler) {
  auto found = std::find_if(registrations_.begin(), registrations_.end(),
                            [&](const Registration& r) { return r.eventClass == eventClass && r.handler == handler; });
  if (found == registrations_.end()) return;
  handlersOf_.clear();
  // Copied out first, because erase invalidates the iterator. Release comes last, as it may
  // destroy the handler, and by then no registration points to it.
  IDrawEventHandler* released = found->handler;
  registrations_.erase(found);
  released->Release();
}

std::shared_ptr<const DrawEventDispatcher::Handlers> DrawEventDispatcher::HandlersOf(ClassID eventClass) {
  // A reference into the map, so that assigning the new list below also stores it for later
  // events. A class without handlers gets an empty list, which is stored as well.
  std::shared_ptr<const Handlers>& known = handlersOf_[eventClass];
  if (!known) {
    auto handlers = std::make_shared<Handlers>();
    for (const Registration& registration : registrations_)
      if (registration.eventClass == eventClass) {
        // Adds the reference that the list's InterfacePtr will give up when the list goes.
        registration.handler->AddRef();
        handlers->emplace_back(registration.handler);
      }
    known = std::move(handlers);
  }
  return known;
}

bool16 DrawEventDispatcher::DispatchDrawEvent(ClassID eventClass, void* eventData) {
  // This copy of the shared pointer keeps the list and its handlers alive even if a handler clears
  // handlersOf_ during the loop.
  const std::shared_ptr<const Handlers> handlers = HandlersOf(eventClass);
  for (const auto& handler : *handlers)
    if (handler->HandleDrawEvent(eventClass, eventData)) return kTrue;
  return kFalse;
}

int32 DrawEventDispatcher::HandlerCount(ClassID eventClass) const {
  return static_cast<int32>(std::count_if(registrations_.begin(), registrations_.end(),
                                          [&](const Registration& r) { return r.eventClass == eventClass; }));
}
