// The event handler of the Linksets tree's node widgets: the host's
// handling of clicks on a node, unchanged.
#pragma once

#include "host/widgets/TreeNodeEventHandler.h"

class LinksetsUIGroupsTreeNodeEventHandler final : public TreeNodeEventHandler {
 public:
  using TreeNodeEventHandler::TreeNodeEventHandler;

 protected:
  bool16 HandleLButtonDnAfterSelectionProcessing(const MouseEvent& event) override {
    return TreeNodeEventHandler::HandleLButtonDnAfterSelectionProcessing(event);
  }
};
