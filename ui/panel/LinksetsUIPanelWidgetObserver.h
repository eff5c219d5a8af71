// Runs the Linksets panel's two buttons and keeps them enabled as the tree
// selection allows.
//
// Create: LinksetsUIPanelCreate.
// Delete: dissolves the selected linksets when the first selected node is in
// no linkset, else unlinks every selected node from its linkset.
//
//   tree selection                            Create    Delete
//   nothing                                   enabled   disabled
//   one spread or master spread               enabled   disabled
//   one linkset                               enabled   enabled
//   one page item                             disabled  enabled
//   two or more nodes, no spread among them   disabled  enabled
//   two or more nodes, a spread among them    disabled  disabled
#pragma once

#include "host/widgets/CWidgetObserver.h"

class IDataBase;
class IPanelControlData;

class LinksetsUIPanelWidgetObserver final : public CWidgetObserver {
 public:
  explicit LinksetsUIPanelWidgetObserver(IPMUnknown* boss);

  void AutoAttach() override;
  void AutoDetach() override;
  void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
  // After a batch of linkset changes: the kinds of the selected nodes may
  // have changed.
  void LazyUpdate(ISubject* theSubject, const PMIID& protocol, const LazyNotificationData* data) override;

 private:
  void DeleteLinksets(IPanelControlData* panel, IDataBase* db) const;
  void UpdateButtonStates() const;
};
