// A drag the way a pointer gesture makes it, through the session's
// controller: press on an object with a drag source, move over targets in
// turn (each new one is asked its accept test while the pointer is on it),
// let go over the last. For the host program and tests.
#pragma once

#include <vector>

#include "host/db/UIDRef.h"
#include "host/dragdrop/CursorSpec.h"
#include "host/layout/PMRect.h"

class IDragDropSource;
class IDragDropTarget;

namespace DragGesture {

struct Step {
  IDragDropTarget* target = nullptr;  // nullptr: over nothing that takes drops
  PMPoint where;
};

struct Result {
  bool16 started = kFalse;   // the start test passed and the source added content
  bool16 accepted = kFalse;  // the target under the pointer at the end accepted
  bool16 dropped = kFalse;   // that target got the drop
  ErrorCode dropResult = kFailure;
  CursorSpec cursor;  // shown just before letting go
};

// The press is a left-button press at `pressAt`. Nothing starts while another
// drag runs, or without a source.
Result Drag(IDragDropSource* source, const PMPoint& pressAt, const std::vector<Step>& path);

// The drag source a press on page item `item` uses, with a reference for the
// caller: the one its class carries (a plug-in's), else the host's own
// page-item drag of the front layout view; with `hostOwn`, always the
// latter. nullptr when neither exists (no document in front).
IDragDropSource* QueryPageItemSource(const UIDRef& item, bool hostOwn);

}  // namespace DragGesture
