// Base of observers that tests attach directly to a subject: an IObserver that
// lives outside any host object, so it answers no interfaces and counts no
// references. Subclasses implement Update.
#pragma once

#include "host/notify/IObserver.h"

class StandaloneObserver : public IObserver {
 public:
  IPMUnknown* QueryInterface(PMIID) const override { return nullptr; }
  void AddRef() const override {}
  void Release() const override {}
  void AutoAttach() override {}
  void AutoDetach() override {}
  void SetAttachIID(const PMIID&) override {}
  PMIID GetAttachIID() const override { return IID_IOBSERVER; }
  void SetEnabled(bool16) override {}
  bool16 IsEnabled() const override { return kTrue; }
  void LazyUpdate(ISubject*, const PMIID&, const LazyNotificationData*) override {}
};
