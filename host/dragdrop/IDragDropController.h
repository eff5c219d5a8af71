// The session's drag-and-drop controller (interface 0x2DE0 on the session
// object). One drag runs at a time. Its life, as a pointer gesture drives it:
//
//   StartDrag   the pressed object's source passes its start test and adds the
//               content: handlers of its flavors (made by QueryHandler, one
//               object per flavor for the drag), the source handler, drag
//               items and the flavors they promise. A drag without a drag
//               item that promises a flavor ends at once.
//   MoveOver    the pointer is over a target (or over none): a new target is
//               asked its accept test; one that accepts gets enter, and within
//               on every move; the target left gets leave if it had accepted.
//   Drop        the target under the pointer gets the drop if it accepted,
//               then leave; the drag ends either way.
//   CancelDrag  the target gets leave if it had accepted; the drag ends.
//
// When the drag ends, its handlers go, and with them the dragged data.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/dragdrop/CursorSpec.h"
#include "host/dragdrop/TargetResponse.h"
#include "host/layout/PMRect.h"
#include "host/widgets/MouseEvent.h"

class IDataExchangeHandler;
class IDragDropSource;
class IDragDropTarget;

// A drag item of the running drag; kInvalidDragItem is none.
using DragItemID = int32;
constexpr DragItemID kInvalidDragItem = 0;

class IDragDropController : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IDRAGDROPCONTROLLER;

  // ---- For sources and targets during a drag ----
  // The drag's handler of `flavor`, with a reference for the caller: the same
  // object for the whole drag, made on first request from the class whose
  // handler answers that flavor (the lowest such class ID). nullptr outside a
  // drag, or when no class handles the flavor.
  virtual IDataExchangeHandler* QueryHandler(PMFlavor flavor) = 0;
  // The handler that holds what the source dragged.
  virtual void SetSourceHandler(IDataExchangeHandler* handler) = 0;
  virtual IDataExchangeHandler* QuerySourceHandler() const = 0;
  // A new drag item, while the source adds the content; kInvalidDragItem at
  // any other time.
  virtual DragItemID AddDragItem() = 0;
  // Promises `flavor` on the item; kFalse for an unknown item or no flavor.
  virtual bool16 PromiseFlavor(DragItemID item, PMFlavor flavor) = 0;
  // Makes the dragged data ready for the target in `targetFlavor`: true when a
  // drag item promised it (and `sourceFlavor`, unless that is kNoFlavor,
  // names the same flavor; no data is converted between flavors) and the
  // drag's handler of that flavor holds data.
  virtual bool16 InternalizeDrag(PMFlavor sourceFlavor, PMFlavor targetFlavor) = 0;
  // The cursor shown while the pointer is over the current target; a target's
  // enter may set it. It goes back to the host's when the pointer moves on.
  virtual void SetTrackingCursorFeedback(const CursorSpec& cursor) = 0;
  virtual CursorSpec GetTrackingCursorFeedback() const = 0;

  // ---- For the host's pointer gestures ----
  // kFalse (and no drag) while another drag runs, when `source` is null, its
  // start test says no, or it adds no content.
  virtual bool16 StartDrag(IDragDropSource* source, const MouseEvent& press) = 0;
  // `target` null: the pointer is over nothing that takes drops. Answers the
  // current target's response (the refusal outside a drag).
  virtual DragDrop::TargetResponse MoveOver(IDragDropTarget* target, const PMPoint& where) = 0;
  // True when an accepting target got the drop; its error code goes to
  // `result` (kFailure when no target got it).
  virtual bool16 Drop(ErrorCode* result = nullptr) = 0;
  virtual void CancelDrag() = 0;
  virtual bool16 IsDragging() const = 0;
};
