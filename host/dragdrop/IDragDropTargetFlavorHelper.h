// Lets a plug-in make other targets take more flavors (interface 0x7529, on
// a class that provides the service kDragDropTargetFlavorHelperService). A
// target built on CDragDropTarget asks every helper, in service order, when
// it refuses a drag itself; the first helper that accepts gets the drop.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/dragdrop/DataObjectIterator.h"
#include "host/dragdrop/TargetResponse.h"

class IDragDropController;
class IDragDropSource;
class IDragDropTarget;

class IDragDropTargetFlavorHelper : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IDRAGDROPTARGETFLAVORHELPER;
  virtual DragDrop::TargetResponse CouldAcceptTypes(const IDragDropTarget* target, const DataObjectIterator& data,
                                                    const IDragDropSource* source,
                                                    IDragDropController* controller) const = 0;
  virtual ErrorCode ProcessDragDropCommand(IDragDropTarget* target, IDragDropController* controller,
                                           DragDrop::CommandType type) = 0;
};
