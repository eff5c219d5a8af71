// The actions the host knows: those of the loaded plug-ins' action records,
// each owned by an action-component class, and the host's own (the panels'
// show/hide entries). It works out their states and performs them.
//
// A plug-in action whose enabling flags hold kCustomEnabling starts disabled
// and is enabled by its component; without it, it starts enabled. The
// component of an action is made from its class for each call and released
// after it (components hold no state between calls).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/actions/IActionComponent.h"
#include "host/actions/IActionStateList.h"
#include "host/core/InterfacePtr.h"
#include "host/layout/PMRect.h"

class ObjectModel;
class PlugInManager;
class IActiveContext;

struct ActionInfo {
  ActionID action;
  ClassID component;  // kInvalidClass for a host action
  std::string nameKey;
  uint32 enablingFlags = 0;
};

class ActionManager {
 public:
  static constexpr uint32 kCustomEnabling = 1;

  // A host action: its state and what it does.
  struct HostAction {
    std::function<int16()> state;
    std::function<void()> perform;
  };

  ActionManager(ObjectModel& model, std::function<IActiveContext*()> context)
      : model_(model), context_(std::move(context)) {}

  // Reads the action records of every loaded plug-in (again: earlier plug-in
  // actions are forgotten, host actions are kept). A damaged record is left
  // out with a message in `errors`.
  void Load(const PlugInManager& plugIns, std::vector<std::string>* errors);
  // Adds (or replaces) an action the host performs itself.
  void AddHostAction(ActionID action, const std::string& nameKey, HostAction hostAction);
  // Forgets every action; before the plug-ins go.
  void Clear();

  // nullptr for an unknown action.
  const ActionInfo* Find(ActionID action) const;
  // The first action whose translated name, shown as a menu shows it, is `text`.
  const ActionInfo* FindByText(const std::string& text) const;

  // The states of `actions`, in their order: the host's starting states, then
  // each owning component's UpdateActionStates (one call per component, with
  // that component's actions in list order). Unknown actions are disabled.
  std::vector<int16> States(const std::vector<ActionID>& actions, PMPoint mousePoint, IPMUnknown* widget);
  // Performs `action` through its component (or the host) when its state is
  // enabled now; false when it is disabled or unknown, and when the
  // component's DoAction answers that it did nothing.
  bool Perform(ActionID action, PMPoint mousePoint, IPMUnknown* widget);

  // A menu's text for a name key: translated, mnemonic marks ("&") removed.
  static std::string MenuText(const std::string& nameKey);

 private:
  const HostAction* FindHostAction(ActionID action) const;
  InterfacePtr<IActionComponent> NewComponent(ClassID component) const;

  ObjectModel& model_;
  std::function<IActiveContext*()> context_;
  std::vector<ActionInfo> actions_;
  std::vector<std::pair<ActionID, HostAction>> hostActions_;
};
