// What the host asks before it opens an edit box over an inline-editable
// text (interface 0x68F of the inline-edit text widget): whether its text is
// editable at all, whether an edit may start now, and how the box looks.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class IInLineEditEditingAttributes : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IINLINEEDITEDITINGATTRIBUTES;
  // The class of the edit box the host opens.
  virtual ClassID GetEditWidgetType() const = 0;
  virtual void SetIsEditable(bool16 editable) = 0;
  virtual void SetTakeKeyboardFocus(bool16 take) = 0;
  virtual bool16 GetTakeKeyboardFocus() const = 0;
  virtual void SetFitEditBoxtoText(bool16 fit) = 0;
  virtual bool16 IsNameEditable() const = 0;
  virtual bool16 MayStartEditing() const = 0;
  virtual bool16 FitsEditBoxToText() const = 0;
};
