// The host's own edits of page items, as the studio's Edit menu (Arrange
// too) and mouse gestures run them: each is one host command (observers follow it and may
// cancel it), so each is one undo step named by the command.
#pragma once

#include "host/core/HostTypes.h"
#include "host/db/UIDList.h"
#include "host/layout/PMRect.h"
#include "host/layout/commands/StackingOrder.h"

namespace HostEdits {
// Groups the items (at least two, of one parent). Answers the command's
// error code; 1 without running anything when the list can't be grouped.
ErrorCode Group(const UIDList& items);
// Dissolves the groups among `items`; 1 when there is none.
ErrorCode Ungroup(const UIDList& items);
// Deletes the items with everything below them; 1 for an empty list.
ErrorCode Delete(const UIDList& items);
// Moves the items by `offset` points; an item whose centre lands on another
// spread goes there. 1 for an empty list or no offset.
ErrorCode MoveBy(const UIDList& items, PMPoint offset);
// Moves the items up or down the stacking order among their parent's
// children on their layer; 1 when none of them would move.
ErrorCode Arrange(const UIDList& items, StackingOrder::Arrangement how);

// The groups among `items`.
UIDList GroupsAmong(const UIDList& items);
// Whether Group may run: two or more distinct items with one parent.
bool CanGroup(const UIDList& items);
// Whether Arrange would move any of the items.
bool CanArrange(const UIDList& items, StackingOrder::Arrangement how);
}  // namespace HostEdits
