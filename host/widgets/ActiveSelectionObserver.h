// Base of panel observers that follow the user's active context: attached,
// it hears every switch of the front document (protocol IID_IACTIVECONTEXT)
// and every change of the front document's layout selection, which it hands
// to HandleSelectionChanged. After a switch it listens to the new front
// document's selection.
#pragma once

#include "host/core/InterfacePtr.h"
#include "host/notify/CObserver.h"
#include "host/notify/ISubject.h"

class IActiveContext;
class ISelectionMessage;

class ActiveSelectionObserver : public CObserver {
 public:
  ActiveSelectionObserver(IPMUnknown* boss, PMIID attachIID) : CObserver(boss, attachIID) {}
  ~ActiveSelectionObserver() override;

  void AutoAttach() override;
  void AutoDetach() override;
  void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;

 protected:
  // A change of the front document's layout selection.
  virtual void HandleSelectionChanged(const ISelectionMessage*) {}
  // The session's active context (borrowed), or nullptr without a session.
  static IActiveContext* GetActiveContext();

 private:
  void FollowSelection();

  InterfacePtr<ISubject> context_;
  InterfacePtr<ISubject> selection_;
};
