// The host's ISubject implementation, on documents and widgets.
#pragma once

#include <memory>
#include <vector>

#include "host/core/CPMUnknown.h"
#include "host/notify/ISubject.h"

class Subject final : public CPMUnknown<ISubject> {
 public:
  explicit Subject(IPMUnknown* boss) : CPMUnknown<ISubject>(boss) {}

  using ISubject::AttachObserver;
  using ISubject::DetachObserver;
  void AttachObserver(AttachmentKind kind, IObserver* observer, PMIID protocol, PMIID attachIID) override;
  void DetachObserver(AttachmentKind kind, IObserver* observer, PMIID protocol, PMIID attachIID) override;
  bool16 IsAttached(AttachmentKind kind, IObserver* observer, PMIID protocol, PMIID attachIID) override;
  void Change(ClassID theChange, PMIID protocol, void* changedBy) override;

 private:
  struct Attachment {
    AttachmentKind kind;
    IObserver* observer;
    PMIID protocol;
    PMIID attachIID;
    bool live = true;
  };
  using Attachments = std::vector<std::shared_ptr<Attachment>>;
  // Made at the first attachment: most subjects (a widget's) are never
  // observed, and they stay small.
  std::unique_ptr<Attachments> attachments_;
};
