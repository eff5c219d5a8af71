// Starting and stopping the observers (interface 0x11A) of a widget and of
// every widget inside it, as the host does when widgets are shown and taken
// away: a tree view's observer, the observers of the texts in its rows.
#pragma once

class IControlView;

namespace WidgetObservers {
void AutoAttach(IControlView* widget);
void AutoDetach(IControlView* widget);
}  // namespace WidgetObservers
