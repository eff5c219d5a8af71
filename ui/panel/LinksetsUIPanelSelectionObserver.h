// Keeps the Linksets panel's tree current: attaches the panel's two
// observers (lazily) to the front document for the model's broadcasts,
// moves them when the front document changes, and re-reads the tree after
// every batch of linkset changes. The layout selection changes nothing here.
#pragma once

#include "host/selection/ActiveSelectionObserver.h"

class LinksetsUIPanelSelectionObserver final : public ActiveSelectionObserver {
 public:
  explicit LinksetsUIPanelSelectionObserver(IPMUnknown* boss);
  ~LinksetsUIPanelSelectionObserver() override;

  void AutoAttach() override;
  void AutoDetach() override;
  void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
  void LazyUpdate(ISubject* theSubject, const PMIID& protocol, const LazyNotificationData* data) override;

 protected:
  void HandleSelectionChanged(const ISelectionMessage*) override {}

 private:
  // Attaches (detaches) the panel's widget and selection observers to (from)
  // a document's subject for both model protocols.
  void AttachObservers(ISubject* document) const;
  void DetachObservers(ISubject* document) const;
  void RebuildTree() const;

  // The subject of the attached document; held, so that a document closed
  // meanwhile can still be detached from and is never mistaken for a new one.
  InterfacePtr<ISubject> attached_;
};
