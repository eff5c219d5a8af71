// Something observers attach to, by protocol, and that broadcasts changes.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class IObserver;

class ISubject : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ISUBJECT;

  enum AttachmentKind {
    kRegularAttachment = 1,  // Update during the broadcast
    // Update during the broadcast, and LazyUpdate once per observer and
    // protocol after the outermost command or sequence has ended.
    kLazyAttachment = 2,
  };

  // Observers are not reference counted: an observer detaches before it goes.
  // Attaching twice with the same values keeps one attachment.
  virtual void AttachObserver(AttachmentKind kind, IObserver* observer, PMIID protocol, PMIID attachIID) = 0;
  virtual void DetachObserver(AttachmentKind kind, IObserver* observer, PMIID protocol, PMIID attachIID) = 0;
  virtual bool16 IsAttached(AttachmentKind kind, IObserver* observer, PMIID protocol, PMIID attachIID) = 0;
  // Calls Update of every observer attached for `protocol`. Observers may
  // attach, detach and broadcast meanwhile: a detached one is not called.
  virtual void Change(ClassID theChange, PMIID protocol, void* changedBy = nullptr) = 0;

  // The regular-attachment forms.
  void AttachObserver(IObserver* observer, PMIID protocol, PMIID attachIID) {
    AttachObserver(kRegularAttachment, observer, protocol, attachIID);
  }
  void DetachObserver(IObserver* observer, PMIID protocol, PMIID attachIID) {
    DetachObserver(kRegularAttachment, observer, protocol, attachIID);
  }
};
