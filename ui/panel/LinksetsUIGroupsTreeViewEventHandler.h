// The Linksets tree view's event handler: a right-button press opens the
// Linksets context menu (the tree-node context menu) at the pointer, and a
// double-click tells the tree view's observers, which select the page items
// behind the selected nodes (LinksetsUIGroupsTreeViewObserver).
#pragma once

#include "host/widgets/TreeViewEventHandler.h"

class LinksetsUIGroupsTreeViewEventHandler final : public TreeViewEventHandler {
 public:
  using TreeViewEventHandler::TreeViewEventHandler;
  // With no front document: handled, and no menu. kFalse only when the
  // host's context-menu service can't be reached. The host's own right-button
  // handling does not run.
  bool16 RButtonDn(const MouseEvent& event) override;
  // Broadcasts kLinksetsUIDoubleClickMessage on the tree view's subject
  // (protocol IID_IEVENTHANDLER, changed-by this handler), then answers what
  // the host's double-click handling answers.
  bool16 ButtonDblClk(const MouseEvent& event) override;
};
