// Base of action components: an IActionComponent that leaves every state as
// the host gave it and does nothing. Components override both operations.
#pragma once

#include "host/actions/IActionComponent.h"
#include "host/core/CPMUnknown.h"

class CActionComponent : public CPMUnknown<IActionComponent> {
 public:
  using CPMUnknown<IActionComponent>::CPMUnknown;
  void UpdateActionStates(IActiveContext*, IActionStateList*, PMPoint, IPMUnknown*) override {}
  void DoAction(IActiveContext*, ActionID, PMPoint, IPMUnknown*) override {}
};
