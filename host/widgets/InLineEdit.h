// The host's inline editing of a text widget, as a user does it: the edit
// box opens over the text only when the widget's editing attributes allow it
// (IsNameEditable and MayStartEditing); the typed text goes into the
// widget's text data and the commit is broadcast on the widget's own subject
//   change     kInLineEditCommittedMessage (0x774)
//   protocol   IID_ITEXTCONTROLDATA (0x603)
//   changed-by the widget's ITextControlData
// Observers may put another text back into the widget while notified.
#pragma once

#include "host/text/PMString.h"

class IControlView;

namespace InLineEdit {
// Whether an edit box may open over `widget` now: it is shown and enabled,
// and its editing attributes say yes. False for a widget without them.
bool MayStartEditing(IControlView* widget);
// Opens the edit box, types `text` and commits it. False (nothing happens)
// when the edit may not start.
bool EditAndCommit(IControlView* widget, const PMString& text);
}  // namespace InLineEdit
