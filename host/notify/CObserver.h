// Base of observer implementations: keeps the attach interface ID and the
// enabled flag; Update and LazyUpdate do nothing unless overridden.
#pragma once

#include "host/core/CPMUnknown.h"
#include "host/notify/IObserver.h"

class CObserver : public CPMUnknown<IObserver> {
 public:
  CObserver(IPMUnknown* boss, PMIID attachIID = IID_IOBSERVER) : CPMUnknown<IObserver>(boss), attachIID_(attachIID) {}

  void Update(const ClassID&, ISubject*, const PMIID&, void*) override {}
  void AutoAttach() override {}
  void AutoDetach() override {}
  void SetAttachIID(const PMIID& attachIID) override { attachIID_ = attachIID; }
  PMIID GetAttachIID() const override { return attachIID_; }
  void SetEnabled(bool16 enabled) override { enabled_ = enabled; }
  bool16 IsEnabled() const override { return enabled_; }
  void LazyUpdate(ISubject*, const PMIID&, const LazyNotificationData*) override {}

 private:
  PMIID attachIID_;
  bool16 enabled_ = kTrue;
};
