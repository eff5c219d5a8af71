// Takes tree-node drags on the Linksets panel's Ungroup/Unlink button (added
// to the host's rollover icon button class 0x6A0, so every such button
// carries it; all but that one button refuse). The dropped top-level
// linksets are ungrouped, then the dropped members unlinked: two commands,
// two undo steps.
#pragma once

#include "host/dragdrop/CDragDropTarget.h"

class LinksetsUIRolloverIconDragDropTarget final : public CDragDropTarget {
 public:
  using CDragDropTarget::CDragDropTarget;

 protected:
  // Accepts only tree-node drags, and only on kLinksetsUIDeleteButtonWidgetID.
  DragDrop::TargetResponse CouldAcceptTypes(const DataObjectIterator& data, const IDragDropSource* source,
                                            IDragDropController* controller) const override;
  // Shows the host's drop-on-button cursor.
  void DoDragEnter() override;
  // The button lights up while the drag is over it, and goes dark when it
  // leaves; each change is redrawn.
  void DoDragWithin(const PMPoint& where) override;
  void DoDragLeave() override;
  // Always answers 1, also after the commands ran; stops quietly when
  // anything it needs is missing, and after a failed ungroup.
  ErrorCode ProcessDragDropCommand(IDragDropController* controller, DragDrop::CommandType type) override;

 private:
  void SetRollOver(bool16 over);
};
