// The host's layout target (ILayoutTarget on class 0x2C61), bound to the
// selection whose layout part it serves.
#pragma once

#include "host/core/CPMUnknown.h"
#include "host/selection/ILayoutTarget.h"

class SelectionManager;

class LayoutTarget final : public CPMUnknown<ILayoutTarget> {
 public:
  explicit LayoutTarget(IPMUnknown* boss) : CPMUnknown<ILayoutTarget>(boss) {}

  UIDList GetUIDList(NestingOption nesting, OrderOption order) const override;

  // Set by the selection when it makes its layout part, cleared when the part
  // goes; an unbound target targets nothing.
  void Bind(const SelectionManager* selection) { selection_ = selection; }

 private:
  const SelectionManager* selection_ = nullptr;
};
