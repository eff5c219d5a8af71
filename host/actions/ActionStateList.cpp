/*
 * Keeps actions and states in the order they were added, so whoever filled the list can read the
 * changed states back by the same index.
 */
#include "host/actions/ActionStateList.h"

IActionStateList::~IActionStateList() = default;

void ActionStateList::Add(ActionID action, int16 state) { entries_.push_back({action, state}); }

ActionID ActionStateList::GetNthAction(int32 n) const {
  return InRange(n) ? entries_[static_cast<std::size_t>(n)].action : ActionID();
}

int16 ActionStateList::GetNthActionState(int32 n) const {
  return InRange(n) ? entries_[static_cast<std::size_t>(n)].state : int16{kDisabledAction};
}

void ActionStateList::SetNthActionState(int32 n, int16 state) {
  if (InRange(n)) entries_[static_cast<std::size_t>(n)].state = state;
}
