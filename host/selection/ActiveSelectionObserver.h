// Base of observers that follow the layout selection of the document they
// live on (an object of the document's database): AutoAttach attaches to that
// selection's subject for protocol IID_ISELECTIONMANAGER, AutoDetach detaches,
// and every selection broadcast is handed to HandleSelectionChanged with its
// message. An observer on no open document watches nothing.
#pragma once

#include "host/notify/CObserver.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/ISelectionMessage.h"

class ActiveSelectionObserver : public CObserver {
 public:
  ActiveSelectionObserver(IPMUnknown* boss, PMIID attachIID) : CObserver(boss, attachIID) {}

  void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
  void AutoAttach() override;
  void AutoDetach() override;

 protected:
  // The watched selection with a reference for the caller; nullptr when the
  // observer's document is not open.
  ISelectionManager* QueryAbstractSelection() const;
  // The watched selection changed; `message` may be nullptr.
  virtual void HandleSelectionChanged(const ISelectionMessage* message);
};
