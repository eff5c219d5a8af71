/*
 * Collects the plug-ins' menu entries in one flat list, from which a menu is picked by path and
 * sorted each time it is asked for. Entries store no states: these come from the ActionManager on
 * each build, as do the texts of entries without a name key of their own. Both ways of choosing
 * match the shown text and end in ActionManager::Perform. An open context menu is a built copy in
 * shown_, separate from the entries.
 */
#include "host/actions/MenuManager.h"

#include <algorithm>
#include <set>

#include "host/plugin/MenuRecord.h"
#include "host/plugin/PanelRecord.h"
#include "host/plugin/PlugInManager.h"

namespace {
constexpr const char* kSeparatorSuffix = ":-";
}  // namespace

void MenuManager::Load(const PlugInManager& plugIns, std::vector<std::string>* errors) {
  entries_.clear();
  shown_.reset();
  auto damaged = [errors](const LoadedPlugIn& plugIn, const char* what, int32 id) {
    if (errors) errors->push_back(plugIn.path + ": damaged " + what + " " + std::to_string(id));
  };
  for (const LoadedPlugIn& plugIn : plugIns.PlugIns())
    for (const ResourceRecord& record : plugIn.plugIn->GetResources().records) {
      if (record.type == kMenuResourceType) {
        std::optional<MenuRecord> menus = MenuRecord::Decode(record.bytes);
        if (!menus) {
          damaged(plugIn, "menu table", record.id);
          continue;
        }
        for (const MenuRecordEntry& e : menus->entries) {
          Entry entry{e.menuPath, e.action, e.position, false, {}};
          if (entry.path.ends_with(kSeparatorSuffix)) {
            // "Main:Edit:-" is stored under "Main:Edit" with the separator flag, so it sorts by
            // position among that menu's entries.
            entry.path.resize(entry.path.size() - std::char_traits<char>::length(kSeparatorSuffix));
            entry.separator = true;
          }
          entries_.push_back(std::move(entry));
        }
      } else if (record.type == kPanelResourceType) {
        std::optional<PanelRecord> panels = PanelRecord::Decode(record.bytes);
        if (!panels) {
          damaged(plugIn, "panel record", record.id);
          continue;
        }
        // "Main:&Window:key": the entry named by `key` in the menu before it.
        for (const PanelRecordEntry& p : panels->panels) {
          std::size_t colon = p.menuPath.rfind(':');
          // Without a colon the path names no menu to hold the entry, so the panel gets none.
          if (colon == std::string::npos) continue;
          entries_.push_back(
              {p.menuPath.substr(0, colon), p.showAction, p.menuPosition, false, p.menuPath.substr(colon + 1)});
        }
      }
    }
}

void MenuManager::Clear() {
  entries_.clear();
  shown_.reset();
}

std::vector<std::string> MenuManager::MenuPaths() const {
  // Many entries share a path; the set keeps one of each and yields them sorted.
  std::set<std::string> paths;
  for (const Entry& e : entries_) paths.insert(e.path);
  return {paths.begin(), paths.end()};
}

// The pointers lead into entries_ and hold only until the next Load or Clear.
std::vector<const MenuManager::Entry*> MenuManager::EntriesOf(const std::string& path) const {
  std::vector<const Entry*> found;
  for (const Entry& e : entries_)
    if (e.path == path) found.push_back(&e);
  std::stable_sort(found.begin(), found.end(),
                   [](const Entry* a, const Entry* b) { return a->position < b->position; });
  return found;
}

std::string MenuManager::EntryText(const Entry& entry) const {
  // A panel entry's own key comes before its action's name, so its text does not depend on the
  // action being known.
  if (!entry.nameKey.empty()) return ActionManager::MenuText(entry.nameKey);
  const ActionInfo* info = actions_.Find(entry.action);
  return info ? ActionManager::MenuText(info->nameKey) : std::string();
}

std::vector<MenuItem> MenuManager::BuildMenu(const std::string& path, PMPoint mousePoint, IPMUnknown* widget) {
  std::vector<const Entry*> entries = EntriesOf(path);
  std::vector<ActionID> actions;
  for (const Entry* e : entries)
    if (!e->separator) actions.push_back(e->action);
  std::vector<int16> states = actions_.States(actions, mousePoint, widget);
  std::vector<MenuItem> items;
  // Separators were not sent to States, so `next` moves on only for real entries: in Cut,
  // separator, Paste, the last one takes states[1].
  std::size_t next = 0;
  for (const Entry* e : entries) {
    MenuItem item;
    item.action = e->action;
    if (e->separator) {
      item.separator = true;
      item.text = "-";
    } else {
      item.text = EntryText(*e);
      item.state = states[next++];
    }
    items.push_back(std::move(item));
  }
  return items;
}

bool MenuManager::Choose(const std::string& path, const std::string& text, PMPoint mousePoint, IPMUnknown* widget) {
  for (const Entry* e : EntriesOf(path)) {
    if (e->separator) continue;
    // The first entry with this text decides, even when it is disabled; a later one with the same
    // text is not tried.
    if (EntryText(*e) == text) return actions_.Perform(e->action, mousePoint, widget);
  }
  return false;
}

void MenuManager::ShowContextMenu(const std::string& name, PMPoint where, IPMUnknown* widget) {
  // The InterfacePtr takes over a reference without adding one, and the widget is only borrowed
  // here, so the open menu needs its own.
  if (widget) widget->AddRef();
  ShownContextMenu menu{name, where, InterfacePtr<IPMUnknown>(widget), BuildMenu(name, where, widget)};
  shown_ = std::move(menu);
}

bool MenuManager::ChooseFromContextMenu(const std::string& text) {
  if (!shown_) return false;
  // The menu is taken out and closed before the action runs, so a context menu opened by that
  // action stays open. The local copy keeps the widget alive until Perform returns, and the menu
  // closes even when no entry matches.
  ShownContextMenu menu = std::move(*shown_);
  shown_.reset();
  auto item = std::find_if(menu.items.begin(), menu.items.end(),
                           [&](const MenuItem& i) { return !i.separator && i.text == text; });
  // The menu shows the states it was opened with; the choice acts on what holds now.
  if (item == menu.items.end() || !item->IsEnabled()) return false;
  return actions_.Perform(item->action, menu.where, menu.widget.get());
}
