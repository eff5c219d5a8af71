// The five menu actions of the user-interface plug-in: Create New Linkset,
// Link to Linkset, Unlink Objects, Ungroup and Ungroup All Linksets.
//
// A request whose widget is the Linksets panel (class
// kLinksetsUIPanelWidgetBoss) comes from the panel menu and works on the
// nodes selected in the panel's tree; any other widget, or none (the layout
// and tree-node context menus, a shortcut), works on the layout selection.
// Link to Linkset always links the layout selection into the linkset
// selected in the tree. Every change is one of the model's commands, so each
// action is one undo step; the component raises no alert and holds no state.
#pragma once

#include "host/actions/CActionComponent.h"

class LinksetsUIActionComponent final : public CActionComponent {
 public:
  using CActionComponent::CActionComponent;

  // Sets the enabled state of each of the five actions in `list`; the
  // others, and the five where a rule leaves the host's state, are untouched.
  void UpdateActionStates(IActiveContext* context, IActionStateList* list, PMPoint mousePoint,
                          IPMUnknown* widget) override;
  void DoAction(IActiveContext* context, ActionID action, PMPoint mousePoint, IPMUnknown* widget) override;
};
