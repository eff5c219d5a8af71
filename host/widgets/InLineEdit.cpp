/*
 * Plays a user's inline edit in one go: checks that it may start, stores the text, then broadcasts
 * the commit.
 */
#include "host/widgets/InLineEdit.h"

#include "host/core/InterfacePtr.h"
#include "host/notify/ISubject.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IInLineEditEditingAttributes.h"
#include "host/widgets/ITextControlData.h"

bool InLineEdit::MayStartEditing(IControlView* widget) {
  if (!widget || !widget->IsVisible() || !widget->IsEnabled()) return false;
  InterfacePtr<IInLineEditEditingAttributes> attributes(widget, UseDefaultIID());
  return attributes && attributes->IsNameEditable() && attributes->MayStartEditing();
}

bool InLineEdit::EditAndCommit(IControlView* widget, const PMString& text) {
  if (!MayStartEditing(widget)) return false;
  InterfacePtr<ITextControlData> data(widget, UseDefaultIID());
  InterfacePtr<ISubject> subject(widget, UseDefaultIID());
  // Both interfaces are tested before anything changes, so a false result leaves the text
  // untouched.
  if (!data || !subject) return false;
  PMString typed = text;
  typed.SetTranslatable(kFalse);  // what the user typed is shown as it is
  data->SetString(typed, kTrue, kFalse, kFalse);
  // SetString was told not to notify, so this is the one broadcast here, sent once the new text is
  // in place.
  subject->Change(kInLineEditCommittedMessage, IID_ITEXTCONTROLDATA, data.get());
  return true;
}
