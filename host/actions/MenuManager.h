// The host's menus: the entries of the loaded plug-ins' menu tables and the
// Window-menu entries of their panel records, each menu ordered by position
// (entries of equal position keep the order they were read in). A menu path
// ending in ":-" puts a separator into the menu before it. A menu is built
// with the states its actions have at that moment (ActionManager::States),
// with the widget it was opened from.
//
// A context menu, once shown, stays open until an entry is chosen from it,
// another is shown or it is closed; it keeps a reference to its widget.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/actions/ActionManager.h"

struct MenuItem {
  ActionID action;
  std::string text;  // as shown: translated, without mnemonic marks; "-" for a separator
  bool separator = false;
  int16 state = IActionStateList::kDisabledAction;
  bool IsEnabled() const { return !separator && (state & IActionStateList::kEnabledAction); }
  bool IsChecked() const { return state & IActionStateList::kCheckedAction; }
};

struct ShownContextMenu {
  std::string name;  // the menu path, as the caller named it
  PMPoint where;     // global coordinates
  InterfacePtr<IPMUnknown> widget;
  std::vector<MenuItem> items;
};

class MenuManager {
 public:
  explicit MenuManager(ActionManager& actions) : actions_(actions) {}

  // Reads the menu tables and panel records of every loaded plug-in (again).
  // A damaged record is left out with a message in `errors`.
  void Load(const PlugInManager& plugIns, std::vector<std::string>* errors);
  // Forgets every menu and closes the context menu; before the plug-ins go.
  void Clear();

  // The menu paths that have entries, sorted.
  std::vector<std::string> MenuPaths() const;
  // The entries of `path` in order with their states now; empty for an unknown menu.
  std::vector<MenuItem> BuildMenu(const std::string& path, PMPoint mousePoint, IPMUnknown* widget);
  // Chooses the entry of `path` shown as `text` and performs its action.
  // False (nothing done) when there is no such entry, it is disabled now, or
  // its action did nothing (ActionManager::Perform).
  bool Choose(const std::string& path, const std::string& text, PMPoint mousePoint, IPMUnknown* widget);

  // Builds and opens the context menu `name` at `where` for `widget`.
  void ShowContextMenu(const std::string& name, PMPoint where, IPMUnknown* widget);
  // The open context menu, or nullptr.
  const ShownContextMenu* OpenContextMenu() const { return shown_ ? &*shown_ : nullptr; }
  // Chooses an entry of the open context menu, which closes; false when no
  // menu is open, the entry is missing or disabled, or its action did nothing.
  bool ChooseFromContextMenu(const std::string& text);
  void CloseContextMenu() { shown_.reset(); }

 private:
  struct Entry {
    std::string path;
    ActionID action;
    double position = 0;
    bool separator = false;
    std::string nameKey;  // set for panel entries, whose record names them
  };
  std::vector<const Entry*> EntriesOf(const std::string& path) const;
  std::string EntryText(const Entry& entry) const;

  ActionManager& actions_;
  std::vector<Entry> entries_;
  std::optional<ShownContextMenu> shown_;
};
