#include "host/notify/Subject.h"

#include "host/notify/IObserver.h"
#include "host/session/Session.h"

void Subject::AttachObserver(AttachmentKind kind, IObserver* observer, PMIID protocol, PMIID attachIID) {
  if (!observer || IsAttached(kind, observer, protocol, attachIID)) return;
  if (!attachments_) attachments_ = std::make_unique<Attachments>();
  attachments_->push_back(std::make_shared<Attachment>(Attachment{kind, observer, protocol, attachIID}));
}

void Subject::DetachObserver(AttachmentKind kind, IObserver* observer, PMIID protocol, PMIID attachIID) {
  if (!attachments_) return;
  std::erase_if(*attachments_, [&](const std::shared_ptr<Attachment>& a) {
    bool same = a->kind == kind && a->observer == observer && a->protocol == protocol && a->attachIID == attachIID;
    if (same) a->live = false;
    return same;
  });
}

bool16 Subject::IsAttached(AttachmentKind kind, IObserver* observer, PMIID protocol, PMIID attachIID) {
  if (!attachments_) return kFalse;
  for (const auto& a : *attachments_)
    if (a->kind == kind && a->observer == observer && a->protocol == protocol && a->attachIID == attachIID)
      return kTrue;
  return kFalse;
}

void Subject::Change(ClassID theChange, PMIID protocol, void* changedBy) {
  // Walk a copy: observers may attach, detach or broadcast while being told.
  if (!attachments_) return;
  const Attachments current = *attachments_;
  for (const auto& a : current) {
    if (!a->live || a->protocol != protocol || !a->observer->IsEnabled()) continue;
    a->observer->Update(theChange, this, protocol, changedBy);
    if (a->live && a->kind == kLazyAttachment) Session::Get().Processor().QueueLazyUpdate(this, a->observer, protocol);
  }
}
