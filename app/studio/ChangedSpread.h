// Where an undo or redo changes the layout, read from its step before it
// runs (the objects it touched: page items, the spreads and groups holding
// them), so that the window can show the spread where something changed
// rather than leave the user looking at one where nothing did.
#pragma once

#include <vector>

#include "host/db/UID.h"

class IDataBase;
class UndoHistory;

namespace ChangedSpread {
// The objects the next undo (`undo`) or redo step of `history` changes; none
// when there is no such step.
std::vector<UID> Touched(const UndoHistory* history, bool undo);
// After the step: the spread to show, or kInvalidUID to stay on `shown`
// (the step changed something on it, or nothing on any spread).
UID ToShow(IDataBase* db, const std::vector<UID>& touched, UID shown);
}  // namespace ChangedSpread
