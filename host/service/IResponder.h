// Answers the signals its object's service provider lists (document signals:
// kAfterNewDocSignalResponderService and the others in HostIDs.h).
#pragma once

#include "host/core/CPMUnknown.h"
#include "host/core/HostIDs.h"
#include "host/service/IServiceProvider.h"

class ISignalMgr;

class IResponder : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IRESPONDER;
  // The service provider on the responder's object, with a reference for the
  // caller; nullptr when the object has none.
  virtual IServiceProvider* GetResponderService() const = 0;
  // Handles one signal. A responder that sets the global error code fails the
  // signal: responders after it are not called, the ones before it are told
  // through SignalFailed.
  virtual void Respond(ISignalMgr* signalMgr) = 0;
  // A responder after this one failed the signal this one answered.
  virtual void SignalFailed(ISignalMgr* signalMgr) = 0;
};

// Base of responders: finds its service provider, and ignores failed signals.
class CResponder : public CPMUnknown<IResponder> {
 public:
  using CPMUnknown<IResponder>::CPMUnknown;
  IServiceProvider* GetResponderService() const override {
    return static_cast<IServiceProvider*>(QueryInterface(IID_ISERVICEPROVIDER));
  }
  void SignalFailed(ISignalMgr*) override {}
};
