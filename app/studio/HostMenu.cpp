#include "app/studio/HostMenu.h"

#include <QAction>
#include <QMenu>

#include <vector>

#include "host/actions/MenuManager.h"
#include "host/session/Session.h"

namespace {

// The text of the entry picked from `items`, or "" when the user closed the
// menu without choosing.
std::string Pick(const std::vector<MenuItem>& items, QPoint globalPos, QWidget* parent) {
  if (items.empty()) return {};
  QMenu menu(parent);
  menu.setObjectName("hostMenu");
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
  return chosen ? chosen->data().toString().toStdString() : std::string();
}

PMPoint HostPoint(QPoint globalPos) { return {static_cast<PMReal>(globalPos.x()), static_cast<PMReal>(globalPos.y())}; }

}  // namespace

bool HostMenu::ShowContextMenu(Session& session, const std::string& path, IPMUnknown* widget, QPoint globalPos,
                               QWidget* parent) {
  session.Menus().ShowContextMenu(path, HostPoint(globalPos), widget);
  return ShowOpenContextMenu(session, globalPos, parent);
}

bool HostMenu::ShowOpenContextMenu(Session& session, QPoint globalPos, QWidget* parent) {
  const ShownContextMenu* open = session.Menus().OpenContextMenu();
  if (!open) return false;
  std::vector<MenuItem> items = open->items;  // the host's menu may change while ours is up
  std::string text = Pick(items, globalPos, parent);
  if (text.empty()) {
    session.Menus().CloseContextMenu();
    return false;
  }
  return session.Menus().ChooseFromContextMenu(text);
}

bool HostMenu::ShowMenu(Session& session, const std::string& path, IPMUnknown* widget, QPoint globalPos,
                        QWidget* parent) {
  std::string text = Pick(session.Menus().BuildMenu(path, HostPoint(globalPos), widget), globalPos, parent);
  return !text.empty() && session.Menus().Choose(path, text, HostPoint(globalPos), widget);
}
