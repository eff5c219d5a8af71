/*
 * Attaches an observer to the right selection subject and moves it when the front document
 * changes. Whether the observer has a database of its own decides the form: with one, the
 * document's selection is looked up afresh on attach and detach; without one, the context's and
 * selection's subjects are stored while attached. Broadcasts of both protocols arrive in Update,
 * which passes selection changes to the subclass hook and answers context changes by following the
 * new front selection.
 */
#include "host/selection/ActiveSelectionObserver.h"

#include "host/db/IDataBase.h"
#include "host/selection/IActiveContext.h"
#include "host/session/ISession.h"
#include "host/session/Session.h"
#include "host/utils/ISelectionUtils.h"
#include "host/utils/UtilsBoss.h"

namespace {
IActiveContext* SessionActiveContext() {
  Session* session = Session::Current();
  ISession* object = session ? session->SessionInterface() : nullptr;
  return object ? object->GetActiveContext() : nullptr;
}
}  // namespace

// Only the active-context form stores these subjects, so for an observer inside a document both
// are empty and nothing is detached here.
ActiveSelectionObserver::~ActiveSelectionObserver() {
  if (selection_) selection_->DetachObserver(this, IID_ISELECTIONMANAGER, GetAttachIID());
  if (context_) context_->DetachObserver(this, IID_IACTIVECONTEXT, GetAttachIID());
}

bool ActiveSelectionObserver::FollowsActiveContext() const { return ::GetDataBase(this) == nullptr; }

ISelectionManager* ActiveSelectionObserver::QueryAbstractSelection() const {
  if (FollowsActiveContext()) {
    IActiveContext* context = SessionActiveContext();
    // The context hands out a selection even with no document open. Testing for a document first
    // turns that case into nullptr, so the observer watches nothing.
    ISelectionManager* selection = context && context->GetContextDocument() ? context->GetContextSelection() : nullptr;
    if (selection) selection->AddRef();
    return selection;
  }
  InterfacePtr<ISelectionUtils> utils(UtilsBoss::QueryUtils<ISelectionUtils>());
  return utils ? utils->QueryDocumentSelection(::GetDataBase(this)) : nullptr;
}

void ActiveSelectionObserver::AutoAttach() {
  if (FollowsActiveContext()) {
    IActiveContext* context = SessionActiveContext();
    // A stored context subject means the observer is already attached; a repeated call must not
    // attach it twice.
    if (!context || context_) return;
    context_ = InterfacePtr<ISubject>(context, IID_ISUBJECT);
    if (context_) context_->AttachObserver(this, IID_IACTIVECONTEXT, GetAttachIID());
    // The front document may have been open before this attach, so its selection is picked up now
    // instead of at the next switch.
    FollowFrontSelection();
    return;
  }
  InterfacePtr<ISelectionManager> selection(QueryAbstractSelection());
  InterfacePtr<ISubject> subject(selection.get(), UseDefaultIID());
  // This form keeps no subject to tell that it is attached, so it asks the subject itself before
  // attaching.
  if (subject && !subject->IsAttached(ISubject::kRegularAttachment, this, IID_ISELECTIONMANAGER, GetAttachIID()))
    subject->AttachObserver(this, IID_ISELECTIONMANAGER, GetAttachIID());
}

void ActiveSelectionObserver::AutoDetach() {
  if (FollowsActiveContext()) {
    if (selection_) selection_->DetachObserver(this, IID_ISELECTIONMANAGER, GetAttachIID());
    if (context_) context_->DetachObserver(this, IID_IACTIVECONTEXT, GetAttachIID());
    selection_.reset();
    context_.reset();
    return;
  }
  InterfacePtr<ISelectionManager> selection(QueryAbstractSelection());
  InterfacePtr<ISubject> subject(selection.get(), UseDefaultIID());
  if (subject) subject->DetachObserver(this, IID_ISELECTIONMANAGER, GetAttachIID());
}

// A context change is ignored once the context subject has been let go; following it would attach
// a detached observer to a selection again.
void ActiveSelectionObserver::Update(const ClassID&, ISubject*, const PMIID& protocol, void* changedBy) {
  if (protocol == IID_ISELECTIONMANAGER)
    HandleSelectionChanged(static_cast<const ISelectionMessage*>(changedBy));
  else if (protocol == IID_IACTIVECONTEXT && context_)
    FollowFrontSelection();
}

void ActiveSelectionObserver::HandleSelectionChanged(const ISelectionMessage*) {}

void ActiveSelectionObserver::FollowFrontSelection() {
  InterfacePtr<ISelectionManager> selection(QueryAbstractSelection());
  InterfacePtr<ISubject> next(selection.get(), IID_ISUBJECT);
  // The same subject means the selection has not switched, and both may be empty. The stored
  // reference keeps the old subject alive, so a new one can't share its address and be mistaken
  // for it.
  if (next.get() == selection_.get()) return;
  if (selection_) selection_->DetachObserver(this, IID_ISELECTIONMANAGER, GetAttachIID());
  selection_ = next;
  if (selection_) selection_->AttachObserver(this, IID_ISELECTIONMANAGER, GetAttachIID());
}
