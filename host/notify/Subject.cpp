/*
 * Keeps a subject's attachments in one list and broadcasts changes by walking it. Detaching erases
 * an entry at once when no broadcast runs; otherwise it only marks it, and the outermost Change
 * sweeps it out at its end. Change and DetachObserver share the count of running broadcasts that
 * decides this.
 */
#include "host/notify/Subject.h"

#include "host/notify/IObserver.h"
#include "host/session/Session.h"

void Subject::AttachObserver(AttachmentKind kind, IObserver* observer, PMIID protocol, PMIID attachIID) {
  if (!observer || IsAttached(kind, observer, protocol, attachIID)) return;
  if (!attachments_) attachments_ = std::make_unique<Attachments>();
  attachments_->list.push_back(Attachment{kind, observer, protocol, attachIID});
}

void Subject::DetachObserver(AttachmentKind kind, IObserver* observer, PMIID protocol, PMIID attachIID) {
  if (!attachments_) return;
  Attachments& all = *attachments_;
  if (all.broadcasts == 0) {
    std::erase_if(all.list, [&](const Attachment& a) { return a.Is(kind, observer, protocol, attachIID); });
    return;
  }
  for (Attachment& a : all.list)
    if (a.Is(kind, observer, protocol, attachIID)) {
      a.live = false;
      all.marked = true;
    }
}

bool16 Subject::IsAttached(AttachmentKind kind, IObserver* observer, PMIID protocol, PMIID attachIID) {
  if (!attachments_) return kFalse;
  for (const Attachment& a : attachments_->list)
    if (a.Is(kind, observer, protocol, attachIID)) return kTrue;
  return kFalse;
}

void Subject::Change(ClassID theChange, PMIID protocol, void* changedBy) {
  // Observers may attach, detach or broadcast while being told: the places
  // stay (see Attachments), and an attachment is read again after each call.
  if (!attachments_) return;
  Attachments& all = *attachments_;
  const std::size_t count = all.list.size();
  ++all.broadcasts;
  for (std::size_t i = 0; i < count; ++i) {
    // Copied because an Update that attaches can make the vector grow, which would leave a
    // reference dangling.
    const Attachment a = all.list[i];
    if (!a.live || a.protocol != protocol || !a.observer->IsEnabled()) continue;
    a.observer->Update(theChange, this, protocol, changedBy);
    // Read from the list, not the copy: an observer detached during its Update may be gone and
    // must not be queued.
    if (all.list[i].live && a.kind == kLazyAttachment)
      Session::Get().Processor().QueueLazyUpdate(this, a.observer, protocol);
  }
  // An inner broadcast brings the count from 2 to 1 and sweeps nothing, as the outer one still
  // walks by place.
  if (--all.broadcasts == 0 && all.marked) {
    std::erase_if(all.list, [](const Attachment& a) { return !a.live; });
    all.marked = false;
  }
}
