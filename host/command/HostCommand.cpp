/*
 * Runs a command's work between notifications on the subject of the document's root object,
 * checking the global error code after each stage so that a failure or an observer's refusal stops
 * the rest.
 */
#include "host/command/HostCommand.h"

#include "host/command/ErrorUtils.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/notify/ISubject.h"

IDataBase* HostCommand::DataBase() const {
  const UIDList* items = GetItemList();
  return items ? items->GetDataBase() : nullptr;
}

// The answer reflects the code as it stands, so a document without a subject counts as consent.
bool HostCommand::Tell(ClassID change, PMIID protocol) {
  if (InterfacePtr<ISubject> subject(DataBase(), kDocumentRootUID, UseDefaultIID()); subject)
    subject->Change(change, protocol, static_cast<ICommand*>(this));
  return ErrorUtils::PMGetGlobalErrorCode() == kSuccess;
}

void HostCommand::Do() {
  if (!DataBase() || !CheckInput()) {
    ErrorUtils::PMSetGlobalErrorCode(kFailure);
    return;
  }
  const ClassID cls = ::GetClass(this);
  if (!NotifiesClassWhenDone() && !Tell(cls, IID_ICOMMANDCLASSNOTIFY)) return;
  Prepare();
  if (ErrorUtils::PMGetGlobalErrorCode() != kSuccess) return;
  if (!Tell(kBeforeDoMessage, IID_ICOMMANDPHASENOTIFY)) return;
  Execute();
  if (ErrorUtils::PMGetGlobalErrorCode() != kSuccess) return;
  // The result is not needed: the processor reads the code itself.
  Tell(kAfterDoMessage, IID_ICOMMANDPHASENOTIFY);
}

// Process has set kDoneAndNotified by now, and a code set here still rolls the command back.
void HostCommand::DoAfterNotify() {
  if (NotifiesClassWhenDone()) Tell(::GetClass(this), IID_ICOMMANDCLASSNOTIFY);
}
