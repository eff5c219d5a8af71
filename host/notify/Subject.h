// The host's ISubject implementation, on documents and widgets.
#pragma once

#include <cstddef>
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
    bool Is(AttachmentKind k, const IObserver* o, PMIID p, PMIID a) const {
      return live && kind == k && observer == o && protocol == p && attachIID == a;
    }
  };
  // In the order they were made. A broadcast tells the attachments there
  // when it starts, by place: ones made meanwhile come after them, and ones
  // detached meanwhile are only marked, and go once the outermost broadcast
  // has ended, so that no place moves while one runs.
  struct Attachments {
    std::vector<Attachment> list;
    int broadcasts = 0;
    bool marked = false;  // some are detached but still there
  };
  // Made at the first attachment: most subjects (a widget's) are never
  // observed, and they stay small.
  std::unique_ptr<Attachments> attachments_;
};
