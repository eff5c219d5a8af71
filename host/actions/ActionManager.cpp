/*
 * Merges the actions of the plug-ins' records and the host's own into one list and answers
 * lookups, states and execution from it. A plug-in entry names its component class; a host entry
 * carries kInvalidClass and has its callbacks in hostActions_, so both lists must change together.
 * Perform asks States before it runs anything. Pointers from Find lead into actions_ and hold only
 * until that list changes.
 */
#include "host/actions/ActionManager.h"

#include <algorithm>
#include <map>

#include "host/actions/ActionStateList.h"
#include "host/actions/IActionComponent.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/plugin/ActionRecord.h"
#include "host/plugin/PlugInManager.h"
#include "host/text/PMString.h"

void ActionManager::Load(const PlugInManager& plugIns, std::vector<std::string>* errors) {
  // A valid component marks a plug-in's entry, so a second Load does not double the entries.
  std::erase_if(actions_, [](const ActionInfo& a) { return a.component.IsValid(); });
  for (const LoadedPlugIn& plugIn : plugIns.PlugIns())
    for (const ResourceRecord& record : plugIn.plugIn->GetResources().records) {
      if (record.type != kActionResourceType) continue;
      std::optional<ActionRecord> decoded = ActionRecord::Decode(record.bytes);
      if (!decoded) {
        if (errors) errors->push_back(plugIn.path + ": damaged action record " + std::to_string(record.id));
        continue;
      }
      for (const ActionRecordEntry& entry : decoded->actions)
        actions_.push_back({entry.action, entry.component, entry.nameKey, entry.enablingFlags});
    }
}

void ActionManager::AddHostAction(ActionID action, const std::string& nameKey, HostAction hostAction) {
  // Only an earlier host entry goes; a plug-in entry with the same ID stays in the list, hidden by
  // Find.
  std::erase_if(actions_, [action](const ActionInfo& a) { return a.action == action && !a.component.IsValid(); });
  std::erase_if(hostActions_, [action](const auto& h) { return h.first == action; });
  actions_.push_back({action, kInvalidClass, nameKey, 0});
  hostActions_.emplace_back(action, std::move(hostAction));
}

void ActionManager::Clear() {
  actions_.clear();
  hostActions_.clear();
}

const ActionInfo* ActionManager::Find(ActionID action) const {
  // Host actions win: they were added on purpose over whatever a record says.
  const ActionInfo* found = nullptr;
  // The loop runs to the end because a host entry may follow a plug-in's; among plug-in entries
  // alone the first one read stays.
  for (const ActionInfo& a : actions_)
    if (a.action == action && (!found || !a.component.IsValid())) found = &a;
  return found;
}

const ActionInfo* ActionManager::FindByText(const std::string& text) const {
  // The text may match a plug-in entry that a host action overrides; going through Find then
  // returns the host's entry.
  for (const ActionInfo& a : actions_)
    if (MenuText(a.nameKey) == text) return Find(a.action);
  return nullptr;
}

InterfacePtr<IActionComponent> ActionManager::NewComponent(ClassID component) const {
  HostObject* object = model_.NewObject(component);
  if (!object) return {};
  InterfacePtr<IActionComponent> handler(static_cast<IActionComponent*>(object->Query(IID_IACTIONCOMPONENT)));
  object->Release();  // the interface's reference keeps the object
  return handler;
}

const ActionManager::HostAction* ActionManager::FindHostAction(ActionID action) const {
  for (const auto& [id, host] : hostActions_)
    if (id == action) return &host;
  return nullptr;
}

std::vector<int16> ActionManager::States(const std::vector<ActionID>& actions, PMPoint mousePoint, IPMUnknown* widget) {
  std::vector<int16> states(actions.size(), IActionStateList::kDisabledAction);
  // The entries of each component, with their places in `actions`.
  std::map<ClassID, std::vector<std::size_t>> byComponent;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const ActionInfo* info = Find(actions[i]);
    if (!info) continue;
    // A host action's state is final: it skips the grouping below, so no component is asked about
    // it.
    if (const HostAction* host = FindHostAction(info->action)) {
      states[i] = host->state();
      continue;
    }
    states[i] =
        (info->enablingFlags & kCustomEnabling) ? IActionStateList::kDisabledAction : IActionStateList::kEnabledAction;
    // Places map the component's shorter list back to the full one: if it owns actions 0 and 2,
    // its list entry 1 is written to states[2].
    byComponent[info->component].push_back(i);
  }
  for (const auto& [component, places] : byComponent) {
    InterfacePtr<IActionComponent> handler = NewComponent(component);
    // Without a handler the starting states stand, so an action may show as enabled here; Perform
    // still returns false for it.
    if (!handler) continue;
    ActionStateList list;
    for (std::size_t place : places) list.Add(actions[place], states[place]);
    handler->UpdateActionStates(context_(), &list, mousePoint, widget);
    for (std::size_t n = 0; n < places.size(); ++n) states[places[n]] = list.GetNthActionState(static_cast<int32>(n));
  }
  return states;
}

bool ActionManager::Perform(ActionID action, PMPoint mousePoint, IPMUnknown* widget) {
  const ActionInfo* info = Find(action);
  if (!info) return false;
  // The state is a set of bits: enabled and checked (3) passes, checked alone (2) does not.
  if (!(States({action}, mousePoint, widget)[0] & IActionStateList::kEnabledAction)) return false;
  if (const HostAction* host = FindHostAction(action)) {
    host->perform();
    return true;
  }
  InterfacePtr<IActionComponent> handler = NewComponent(info->component);
  if (!handler) return false;
  return handler->DoAction(context_(), action, mousePoint, widget) != kFalse;
}

std::string ActionManager::MenuText(const std::string& nameKey) {
  std::string translated = PMString(nameKey.c_str()).Translated().GetUTF8();
  std::string shown;
  // "&Save && Close" becomes "Save & Close"; an ampersand at the very end has nothing to mark and
  // is kept.
  for (std::size_t i = 0; i < translated.size(); ++i) {
    // "&&" is a literal ampersand, a single "&" marks the mnemonic letter.
    if (translated[i] == '&' && i + 1 < translated.size()) ++i;
    shown += translated[i];
  }
  return shown;
}
