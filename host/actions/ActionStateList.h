// The host's list of actions and their states, handed to action components.
#pragma once

#include <vector>

#include "host/actions/IActionStateList.h"

class ActionStateList final : public IActionStateList {
 public:
  // Appends an action with its starting state.
  void Add(ActionID action, int16 state);

  int32 Length() const override { return static_cast<int32>(entries_.size()); }
  ActionID GetNthAction(int32 n) const override;
  int16 GetNthActionState(int32 n) const override;
  void SetNthActionState(int32 n, int16 state) override;

 private:
  bool InRange(int32 n) const { return n >= 0 && n < Length(); }
  struct Entry {
    ActionID action;
    int16 state;
  };
  std::vector<Entry> entries_;
};
