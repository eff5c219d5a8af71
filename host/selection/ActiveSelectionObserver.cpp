#include "host/selection/ActiveSelectionObserver.h"

#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/notify/ISubject.h"
#include "host/utils/ISelectionUtils.h"
#include "host/utils/UtilsBoss.h"

ISelectionManager* ActiveSelectionObserver::QueryAbstractSelection() const {
  InterfacePtr<ISelectionUtils> utils(UtilsBoss::QueryUtils<ISelectionUtils>());
  return utils ? utils->QueryDocumentSelection(::GetDataBase(this)) : nullptr;
}

void ActiveSelectionObserver::AutoAttach() {
  InterfacePtr<ISelectionManager> selection(QueryAbstractSelection());
  InterfacePtr<ISubject> subject(selection.get(), UseDefaultIID());
  if (subject && !subject->IsAttached(ISubject::kRegularAttachment, this, IID_ISELECTIONMANAGER, GetAttachIID()))
    subject->AttachObserver(this, IID_ISELECTIONMANAGER, GetAttachIID());
}

void ActiveSelectionObserver::AutoDetach() {
  InterfacePtr<ISelectionManager> selection(QueryAbstractSelection());
  InterfacePtr<ISubject> subject(selection.get(), UseDefaultIID());
  if (subject) subject->DetachObserver(this, IID_ISELECTIONMANAGER, GetAttachIID());
}

void ActiveSelectionObserver::Update(const ClassID&, ISubject*, const PMIID& protocol, void* changedBy) {
  if (protocol == IID_ISELECTIONMANAGER) HandleSelectionChanged(static_cast<const ISelectionMessage*>(changedBy));
}

void ActiveSelectionObserver::HandleSelectionChanged(const ISelectionMessage*) {}
