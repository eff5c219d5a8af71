/*
 * Compares the open rows of two successive readings of one tree; a reading is Begin, then Open for
 * each open row, then End.
 */
#include "app/studio/HostOpenedRows.h"

#include <algorithm>

#include "host/widgets/UIDNodeID.h"

void HostOpenedRows::Begin(IDataBase* document, bool shown) {
  compare_ = shown && shown_ && document && document == document_ && !dockOpens_;
  document_ = document;
  shown_ = shown;
  now_.clear();
}

bool HostOpenedRows::Open(const NodeID& node) {
  const UIDNodeID* object = UIDNodeID::From(node);
  if (!object) return false;
  now_.push_back(object->GetUID());
  return compare_ && !std::binary_search(before_.begin(), before_.end(), object->GetUID());
}

void HostOpenedRows::End() {
  // Open searches this list by bisection in the next reading, so it must be sorted.
  std::sort(now_.begin(), now_.end());
  before_.swap(now_);
  dockOpens_ = false;
}
