// The five menu actions of the user-interface plug-in: Create New Linkset,
// Link to Linkset, Unlink Objects, Ungroup and Ungroup All Linksets.
//
// A request whose widget is the Linksets panel (class
// kLinksetsUIPanelWidgetBoss) comes from the panel menu and works on the
// nodes selected in the panel's tree; any other widget, or none (the layout
// and tree-node context menus, a shortcut), works on the layout selection.
// Link to Linkset always links the layout selection into the linkset
// selected in the tree. Every change is one of the model's commands, so each
// action is one undo step; the component holds no state. The panel menu's
// Create New Linkset does what the panel's Create button does
// (LinksetsUIPanelCreate). An action answers whether it did its work: not
// when it was refused (the different-spreads warning, the model's alerts
// while preparing the items, the whole-linkset question answered so), found
// nothing to act on, or its command failed and was rolled back.
#pragma once

#include "host/actions/CActionComponent.h"

class LinksetsUIActionComponent final : public CActionComponent {
 public:
  using CActionComponent::CActionComponent;

  // Sets the enabled state of each of the five actions in `list`; the
  // others, and the five where a rule leaves the host's state, are untouched.
  void UpdateActionStates(IActiveContext* context, IActionStateList* list, PMPoint mousePoint,
                          IPMUnknown* widget) override;
  bool16 DoAction(IActiveContext* context, ActionID action, PMPoint mousePoint, IPMUnknown* widget) override;
};
