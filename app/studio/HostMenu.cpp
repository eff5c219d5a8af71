#include "app/studio/HostMenu.h"

#include <QAction>
#include <QMenu>

#include <vector>

#include "host/actions/MenuManager.h"
#include "host/session/Session.h"

namespace {

// What the user picked from a pop-up: a host entry's text, or one of the
// window's own entries; neither when the menu was closed without choosing.
struct Picked {
  std::string text;
  QAction* own = nullptr;
};

// Shows `own` (the window's entries), then `items`, and answers the pick.
Picked Pick(const std::vector<MenuItem>& items, QPoint globalPos, QWidget* parent, const QList<QAction*>& own = {}) {
  if (items.empty() && own.isEmpty()) return {};
  QMenu menu(parent);
  menu.setObjectName("hostMenu");
  for (QAction* entry : own) {
    // A stand-in, so that choosing it first closes the host's menu.
    QAction* shown = menu.addAction(entry->text());
    shown->setShortcut(entry->shortcut());
    shown->setEnabled(entry->isEnabled());
    shown->setObjectName(entry->objectName());
  }
  for (const MenuItem& item : items) {
    if (item.separator) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(QString::fromStdString(item.text));
    action->setEnabled(item.IsEnabled());
    action->setCheckable(item.IsChecked());
    action->setChecked(item.IsChecked());
    action->setData(QString::fromStdString(item.text));
  }
  QAction* chosen = menu.exec(globalPos);
  int ownIndex = chosen ? static_cast<int>(menu.actions().indexOf(chosen)) : -1;
  if (ownIndex >= 0 && ownIndex < own.size()) return {{}, own[ownIndex]};
  return {chosen ? chosen->data().toString().toStdString() : std::string()};
}

PMPoint HostPoint(QPoint globalPos) { return {static_cast<PMReal>(globalPos.x()), static_cast<PMReal>(globalPos.y())}; }

}  // namespace

namespace {

bool ShowOpen(Session& session, QPoint globalPos, QWidget* parent, const QList<QAction*>& own) {
  const ShownContextMenu* open = session.Menus().OpenContextMenu();
  if (!open) return false;
  std::vector<MenuItem> items = open->items;  // the host's menu may change while ours is up
  Picked picked = Pick(items, globalPos, parent, own);
  if (picked.text.empty()) {
    session.Menus().CloseContextMenu();
    if (picked.own) picked.own->trigger();
    return false;
  }
  return session.Menus().ChooseFromContextMenu(picked.text);
}

}  // namespace

bool HostMenu::ShowContextMenu(Session& session, const std::string& path, IPMUnknown* widget, QPoint globalPos,
                               QWidget* parent, const QList<QAction*>& entries) {
  session.Menus().ShowContextMenu(path, HostPoint(globalPos), widget);
  return ShowOpen(session, globalPos, parent, entries);
}

bool HostMenu::ShowOpenContextMenu(Session& session, QPoint globalPos, QWidget* parent) {
  return ShowOpen(session, globalPos, parent, {});
}

bool HostMenu::ShowMenu(Session& session, const std::string& path, IPMUnknown* widget, QPoint globalPos,
                        QWidget* parent) {
  std::string text = Pick(session.Menus().BuildMenu(path, HostPoint(globalPos), widget), globalPos, parent).text;
  return !text.empty() && session.Menus().Choose(path, text, HostPoint(globalPos), widget);
}
