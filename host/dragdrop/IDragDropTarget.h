// Where drags end (interface 0x7503, on a widget). The controller calls the
// Handle operations while a drag moves: when the pointer enters the target
// the accept test (HandleCouldAcceptTypes) decides; a target that accepted
// gets enter, then within on every move over it, leave when the pointer goes
// (also after the drop), and the drop when the user lets go over it.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/dragdrop/DataObjectIterator.h"
#include "host/dragdrop/TargetResponse.h"
#include "host/layout/PMRect.h"

class IDragDropController;
class IDragDropSource;

class IDragDropTarget : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IDRAGDROPTARGET;
  // `source` is the drag's source (borrowed).
  virtual DragDrop::TargetResponse HandleCouldAcceptTypes(const DataObjectIterator& data, const IDragDropSource* source,
                                                          IDragDropController* controller) = 0;
  virtual void HandleDoDragEnter() = 0;
  virtual void HandleDoDragWithin(const PMPoint& where) = 0;
  virtual void HandleDoDragLeave() = 0;
  // The drop; answers a host error code.
  virtual ErrorCode HandleProcessDragDropCommand(IDragDropController* controller, DragDrop::CommandType type) = 0;
};
