// Takes drops on the Linksets panel's tree nodes (on the node widget class
// 0x181B15): tree nodes and layout page items dropped on a linkset node of
// their spread go into that linkset; nested linksets dropped on their
// spread's node become top-level. A drop runs as one command sequence, "Move
// Linkset Item", so it undoes as one step.
//
// The accept test remembers the flavor it settled on in one value shared by
// all tree-node targets, which the drop reads; it is not reset between drags.
#pragma once

#include "host/dragdrop/CDragDropTarget.h"

class LinksetsUITreeNodeDragDropTarget final : public CDragDropTarget {
 public:
  using CDragDropTarget::CDragDropTarget;

 protected:
  // Accepts page items on a linkset node of the first dragged object's
  // spread, and linksets dragged in the tree also on that spread's node;
  // refuses everything else, and when anything it needs is missing.
  DragDrop::TargetResponse CouldAcceptTypes(const DataObjectIterator& data, const IDragDropSource* source,
                                            IDragDropController* controller) const override;
  // Shows the host's drop-into cursor.
  void DoDragEnter() override;
  // 1 when the data or anything it needs is missing (nothing ran); 0 once the
  // sequence began, whatever its commands did.
  ErrorCode ProcessDragDropCommand(IDragDropController* controller, DragDrop::CommandType type) override;
};
