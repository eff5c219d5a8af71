// Base of drop targets. A subclass overrides the accept test and the drop
// (and enter, within, leave when it shows feedback); the Handle operations the
// controller calls add the flavor helpers: when the target itself refuses,
// the first flavor helper that accepts takes over the drop of this drag.
#pragma once

#include "host/core/CPMUnknown.h"
#include "host/core/InterfacePtr.h"
#include "host/dragdrop/IDragDropTarget.h"
#include "host/dragdrop/IDragDropTargetFlavorHelper.h"

class CDragDropTarget : public CPMUnknown<IDragDropTarget> {
 public:
  using CPMUnknown<IDragDropTarget>::CPMUnknown;

  DragDrop::TargetResponse HandleCouldAcceptTypes(const DataObjectIterator& data, const IDragDropSource* source,
                                                  IDragDropController* controller) final;
  void HandleDoDragEnter() final { DoDragEnter(); }
  void HandleDoDragWithin(const PMPoint& where) final { DoDragWithin(where); }
  // Leave also ends a flavor helper's part in the drag.
  void HandleDoDragLeave() final;
  ErrorCode HandleProcessDragDropCommand(IDragDropController* controller, DragDrop::CommandType type) final;

 protected:
  // The target's own answers; the defaults refuse, do nothing and fail.
  virtual DragDrop::TargetResponse CouldAcceptTypes(const DataObjectIterator&, const IDragDropSource*,
                                                    IDragDropController*) const {
    return DragDrop::kWontAcceptTargetResponse;
  }
  virtual void DoDragEnter() {}
  virtual void DoDragWithin(const PMPoint&) {}
  virtual void DoDragLeave() {}
  virtual ErrorCode ProcessDragDropCommand(IDragDropController*, DragDrop::CommandType) { return kFailure; }

 private:
  // The helper that accepted the drag in the last accept test, if any.
  InterfacePtr<IDragDropTargetFlavorHelper> helper_;
};
