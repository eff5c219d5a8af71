// Base of observers that follow a layout selection and hand every selection
// broadcast to HandleSelectionChanged with its message.
//
// An observer that lives on an object of a document's database follows that
// document's selection: AutoAttach attaches to the selection's subject for
// protocol IID_ISELECTIONMANAGER, AutoDetach detaches; on no open document it
// watches nothing.
//
// An observer outside any document (a panel's) follows the user's active
// context: AutoAttach attaches to the context's subject (protocol
// IID_IACTIVECONTEXT) and to the front document's selection, and after every
// switch of the front document it listens to the new front document's
// selection.
#pragma once

#include "host/core/InterfacePtr.h"
#include "host/notify/CObserver.h"
#include "host/notify/ISubject.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/ISelectionMessage.h"

class ActiveSelectionObserver : public CObserver {
 public:
  ActiveSelectionObserver(IPMUnknown* boss, PMIID attachIID) : CObserver(boss, attachIID) {}
  ~ActiveSelectionObserver() override;

  void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
  void AutoAttach() override;
  void AutoDetach() override;

 protected:
  // The watched selection with a reference for the caller; nullptr when the
  // observer's document is not open (or, outside documents, none is).
  ISelectionManager* QueryAbstractSelection() const;
  // The watched selection changed; `message` may be nullptr.
  virtual void HandleSelectionChanged(const ISelectionMessage* message);

 private:
  bool FollowsActiveContext() const;
  void FollowFrontSelection();

  // Held while attached in the active-context form, so that detaching never
  // reaches a subject that is gone.
  InterfacePtr<ISubject> context_;
  InterfacePtr<ISubject> selection_;
};
