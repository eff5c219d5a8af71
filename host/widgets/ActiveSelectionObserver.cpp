/*
 * Keeps an observer attached to two subjects: the active context, and the selection that context
 * currently names. A context message makes FollowSelection move the second attachment; a selection
 * message goes to HandleSelectionChanged. Both subjects are held from AutoAttach to AutoDetach, so
 * detaching needs no session.
 */
#include "host/widgets/ActiveSelectionObserver.h"

#include "host/selection/IActiveContext.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/ISelectionMessage.h"
#include "host/session/ISession.h"
#include "host/session/Session.h"

// Detaches here because the subjects were given this object's address.
ActiveSelectionObserver::~ActiveSelectionObserver() { AutoDetach(); }

IActiveContext* ActiveSelectionObserver::GetActiveContext() {
  Session* session = Session::Current();
  ISession* object = session ? session->SessionInterface() : nullptr;
  return object ? object->GetActiveContext() : nullptr;
}

void ActiveSelectionObserver::AutoAttach() {
  IActiveContext* context = GetActiveContext();
  // A held context_ means already attached, so a repeated call does not attach twice.
  if (!context || context_) return;
  context_ = InterfacePtr<ISubject>(context, IID_ISUBJECT);
  if (context_) context_->AttachObserver(this, IID_IACTIVECONTEXT, GetAttachIID());
  // Picks up the present selection at once, without waiting for the first switch.
  FollowSelection();
}

void ActiveSelectionObserver::AutoDetach() {
  if (selection_) selection_->DetachObserver(this, IID_ISELECTIONMANAGER, GetAttachIID());
  if (context_) context_->DetachObserver(this, IID_IACTIVECONTEXT, GetAttachIID());
  selection_.reset();
  context_.reset();
}

void ActiveSelectionObserver::Update(const ClassID&, ISubject*, const PMIID& protocol, void* changedBy) {
  if (protocol == IID_IACTIVECONTEXT && context_)
    FollowSelection();
  else if (protocol == IID_ISELECTIONMANAGER)
    HandleSelectionChanged(static_cast<const ISelectionMessage*>(changedBy));
}

void ActiveSelectionObserver::FollowSelection() {
  IActiveContext* context = GetActiveContext();
  InterfacePtr<ISubject> next(context ? context->GetContextSelection() : nullptr, IID_ISUBJECT);
  // The same subject again needs no change; going on would only detach and reattach.
  if (next.get() == selection_.get()) return;
  if (selection_) selection_->DetachObserver(this, IID_ISELECTIONMANAGER, GetAttachIID());
  selection_ = next;
  if (selection_) selection_->AttachObserver(this, IID_ISELECTIONMANAGER, GetAttachIID());
}
