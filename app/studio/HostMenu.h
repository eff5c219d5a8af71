// The host's menus as Qt pop-up menus: the entries of a menu path in the
// host's order, with the host's texts, separators, enabled and checked
// states at the moment the menu opens. Choosing an entry performs it through
// the host's menu manager; a disabled entry can't be chosen.
#pragma once

#include <QList>
#include <QPoint>

#include <string>

class IPMUnknown;
class QAction;
class QWidget;
class Session;

namespace HostMenu {
// Opens the host's context menu `path` for `widget` (borrowed, may be
// nullptr) at `globalPos` and shows it, after the window's own `entries`
// (shown with their texts, shortcuts and enabled states); answers whether a
// host entry was chosen (and performed). Closing the pop-up closes the
// host's menu; an own entry chosen is triggered once it has closed.
bool ShowContextMenu(Session& session, const std::string& path, IPMUnknown* widget, QPoint globalPos, QWidget* parent,
                     const QList<QAction*>& entries = {});
// Shows the context menu the host has open (one a plug-in opened through
// the context-menu service), the same way; false when none is open.
bool ShowOpenContextMenu(Session& session, QPoint globalPos, QWidget* parent);
// Shows the menu `path` (a panel's menu) at `globalPos` and chooses the
// entry picked; false when nothing was chosen or the menu has no entries.
bool ShowMenu(Session& session, const std::string& path, IPMUnknown* widget, QPoint globalPos, QWidget* parent);
}  // namespace HostMenu
