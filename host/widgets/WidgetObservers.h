// Starting and stopping the observers (interface 0x11A) of a widget and of
// every widget inside it, as the host does when widgets are shown and taken
// away: a tree view's observer, the observers of the texts in its rows.
#pragma once

#include <span>

class IControlView;

namespace WidgetObservers {
void AutoAttach(IControlView* widget);
void AutoDetach(IControlView* widget);
// The same for each of `widgets` in turn (a tree view's rows), loading the
// widgets of the rows that come next into the caches while it walks.
void AutoAttach(std::span<IControlView* const> widgets);
void AutoDetach(std::span<IControlView* const> widgets);
}  // namespace WidgetObservers
