// The part of a plug-in that enables and performs its actions (interface
// 0xD201 on the action-component class its action records name). The host
// makes the component when it needs it and asks it afresh on every call.
//
// `widget` is the widget the request came from: the panel whose menu was
// opened, the widget a context menu was opened on, or nullptr for a menu or
// shortcut that belongs to no widget (the layout context menu). It is
// borrowed for the call. `mousePoint` is where the menu was opened, in
// global coordinates.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/layout/PMRect.h"

class IActionStateList;
class IActiveContext;

class IActionComponent : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IACTIONCOMPONENT;
  // Sets the states of the component's own actions in `list`.
  virtual void UpdateActionStates(IActiveContext* context, IActionStateList* list, PMPoint mousePoint,
                                  IPMUnknown* widget) = 0;
  // Performs one of the component's actions: kTrue when it did its work;
  // kFalse when it did nothing, because it was refused (an alert tells the
  // user why), found nothing to act on, or its command failed and was rolled
  // back.
  virtual bool16 DoAction(IActiveContext* context, ActionID action, PMPoint mousePoint, IPMUnknown* widget) = 0;
};
