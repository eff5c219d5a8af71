// A pointer event as the host hands it to a widget's event handler: what
// happened, where (in global coordinates) and with which modifier keys.
#pragma once

#include "host/layout/PMRect.h"

class MouseEvent {
 public:
  enum Type { kLButtonDn, kRButtonDn, kButtonDblClk };

  MouseEvent(Type type, PMPoint globalWhere, bool shiftDown = false)
      : type_(type), where_(globalWhere), shift_(shiftDown) {}

  Type GetType() const { return type_; }
  // Where the pointer was, in global (screen) coordinates.
  PMPoint GlobalWhere() const { return where_; }
  bool ShiftKeyDown() const { return shift_; }

 private:
  Type type_;
  PMPoint where_;
  bool shift_;
};
