// The Linksets tree view's observer: on a double-click in the tree it
// selects on the layout the page items behind the selected nodes (a page
// item itself, every page item of a linkset and of the linksets nested in
// it; nothing for spreads), after raising the document's panel-made
// selection flag so that the selection is left as the panel made it.
#pragma once

#include "host/notify/CObserver.h"

class LinksetsUIGroupsTreeViewObserver final : public CObserver {
 public:
  explicit LinksetsUIGroupsTreeViewObserver(IPMUnknown* boss) : CObserver(boss, IID_IOBSERVER) {}
  // Attach to (detach from) the tree view's own subject for the tree
  // selection and the double-click news, regularly.
  void AutoAttach() override;
  void AutoDetach() override;
  // Acts on kLinksetsUIDoubleClickMessage (protocol IID_IEVENTHANDLER) only.
  // Nothing happens without a front document or selected nodes, or when the
  // nodes stand for no page item.
  void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
};
