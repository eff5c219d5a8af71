// Base of drop-target flavor helpers: declines every drag; its drop does
// nothing and answers kFailure.
#pragma once

#include "host/core/CPMUnknown.h"
#include "host/dragdrop/IDragDropTargetFlavorHelper.h"

class CDragDropTargetFlavorHelper : public CPMUnknown<IDragDropTargetFlavorHelper> {
 public:
  using CPMUnknown<IDragDropTargetFlavorHelper>::CPMUnknown;
  DragDrop::TargetResponse CouldAcceptTypes(const IDragDropTarget*, const DataObjectIterator&, const IDragDropSource*,
                                            IDragDropController*) const override {
    return DragDrop::kWontAcceptTargetResponse;
  }
  ErrorCode ProcessDragDropCommand(IDragDropTarget*, IDragDropController*, DragDrop::CommandType) override {
    return kFailure;
  }
};
