// Starts drags from the Linksets panel's tree nodes (on the node widget class
// 0x181B15). A drag carries the UIDs of the nodes selected in the tree, in
// tree order, under kLinksetsUITreeNodeFlavor; spread nodes can't be dragged.
#pragma once

#include "host/dragdrop/CDragDropSource.h"

class LinksetsUITreeNodeDragDropSource final : public CDragDropSource {
 public:
  using CDragDropSource::CDragDropSource;
  // No drag without a front document, on a node that is not a UID node, or
  // on a spread or master-spread node.
  bool16 WillDrag(const MouseEvent& press) const override;
  // False without a front document, the panel, its tree view or the tree's
  // selection, or when the drag item can't be added.
  bool16 DoAddDragContent(IDragDropController* controller) override;
};
