// Base of action components: an IActionComponent that leaves every state as
// the host gave it and does nothing (its DoAction answers kFalse). Components
// override both operations.
#pragma once

#include "host/actions/IActionComponent.h"
#include "host/core/CPMUnknown.h"

class CActionComponent : public CPMUnknown<IActionComponent> {
 public:
  using CPMUnknown<IActionComponent>::CPMUnknown;
  void UpdateActionStates(IActiveContext*, IActionStateList*, PMPoint, IPMUnknown*) override {}
  bool16 DoAction(IActiveContext*, ActionID, PMPoint, IPMUnknown*) override { return kFalse; }
};
