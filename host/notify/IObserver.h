// Receives the broadcasts of the subjects it is attached to.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class ISubject;

// What a lazy update carries besides subject and protocol; nothing in this host.
class LazyNotificationData;

class IObserver : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IOBSERVER;

  virtual void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) = 0;
  virtual void AutoAttach() = 0;
  virtual void AutoDetach() = 0;
  virtual void SetAttachIID(const PMIID& attachIID) = 0;
  virtual PMIID GetAttachIID() const = 0;
  virtual void SetEnabled(bool16 enabled) = 0;
  virtual bool16 IsEnabled() const = 0;
  virtual void LazyUpdate(ISubject* theSubject, const PMIID& protocol, const LazyNotificationData* data) = 0;
};
