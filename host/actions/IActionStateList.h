// The actions the host is about to show in a menu (or run from a shortcut),
// each with the state an action component may set: enabled or not, checked
// or not. The host fills the list with its own starting states; a component
// changes the entries it owns and leaves the others alone.
#pragma once

#include "host/core/IDs.h"

class IActionStateList {
 public:
  // State bits; kDisabledAction is no bit set.
  enum State : int16 {
    kDisabledAction = 0,
    kEnabledAction = 1,
    kCheckedAction = 2,  // shown with a check mark
  };

  virtual ~IActionStateList();
  virtual int32 Length() const = 0;
  // The n-th action; an invalid ID outside 0..Length()-1.
  virtual ActionID GetNthAction(int32 n) const = 0;
  // kDisabledAction outside 0..Length()-1.
  virtual int16 GetNthActionState(int32 n) const = 0;
  // Ignored outside 0..Length()-1.
  virtual void SetNthActionState(int32 n, int16 state) = 0;
};
