// The host's editing attributes of an inline-editable text: three settings
// (editable, takes the keyboard focus, edit box fitted to the text), stored
// with the widget; an edit may start whenever the text is editable.
#pragma once

#include "host/core/CPMUnknown.h"
#include "host/widgets/IInLineEditEditingAttributes.h"

class IPMStream;

class InLineEditEditingAttributes : public CPMUnknown<IInLineEditEditingAttributes> {
 public:
  using CPMUnknown<IInLineEditEditingAttributes>::CPMUnknown;

  ClassID GetEditWidgetType() const override;
  void SetIsEditable(bool16 editable) override { editable_ = editable; }
  void SetTakeKeyboardFocus(bool16 take) override { takeFocus_ = take; }
  bool16 GetTakeKeyboardFocus() const override { return takeFocus_; }
  void SetFitEditBoxtoText(bool16 fit) override { fit_ = fit; }
  bool16 IsNameEditable() const override { return editable_; }
  bool16 MayStartEditing() const override { return editable_; }
  bool16 FitsEditBoxToText() const override { return fit_; }

  // The three settings, one byte each.
  void ReadWrite(IPMStream* stream, ImplementationID id);

 private:
  bool16 editable_ = kTrue;
  bool16 takeFocus_ = kTrue;
  bool16 fit_ = kFalse;
};
