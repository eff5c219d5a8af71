// The stacking order of page items. A parent's children are drawn in list
// order, the children on each layer in that layer's turn, so of two children
// on one layer the later lies above the earlier. Arranging moves page items
// among their parent's children on their own layer; the children on other
// layers keep their places in the list.
#pragma once

#include <utility>
#include <vector>

#include "host/db/UIDList.h"

namespace StackingOrder {

// The arrangements, as the arrange command's IID_IINTDATA gives them.
enum class Arrangement : int32 {
  kBringToFront = 0,  // above every other child on the layer
  kBringForward = 1,  // one place up: above the child just above
  kSendBackward = 2,  // one place down
  kSendToBack = 3,    // below every other child on the layer
  // Up past the nearest child above on the layer whose bounds overlap it
  // (which a user sees change); one place up when none does.
  kBringForwardPastOverlap = 4,
  // Down past the nearest overlapping child below; one place down when none does.
  kSendBackwardPastOverlap = 5,
};
bool IsArrangement(int32 value);

// Each parent of `items` (in the order of its first item) whose children
// `how` would reorder, with its children in the new order. Items that move
// together keep their order among themselves (one moving past overlapping
// children stops below, or above, another moving one). Empty when nothing
// would move.
std::vector<std::pair<UID, UIDList>> Arranged(const UIDList& items, Arrangement how);

}  // namespace StackingOrder
