// The host's observer of an inline-editable text (interface 0x11A of the
// inline-edit text widget). When an edit is committed (protocol
// IID_ITEXTCONTROLDATA, change kInLineEditCommittedMessage on the widget's
// own subject) the edit box has closed: the widget asks to be redrawn with
// the text it now holds. Plug-ins derive from it to act on the new text.
#pragma once

#include "host/notify/CObserver.h"

class InLineEditObserver : public CObserver {
 public:
  explicit InLineEditObserver(IPMUnknown* boss, PMIID attachIID = IID_IOBSERVER) : CObserver(boss, attachIID) {}
  void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
};
