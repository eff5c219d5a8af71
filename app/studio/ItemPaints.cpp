/*
 * Reads and changes paints through one walk over the items and what lies inside them, skipping
 * those without a paint interface. The two queries end the walk as soon as their answer is
 * settled, and Set asks CanPaint first, so that no command is made when nothing could take the
 * paint.
 */
#include "app/studio/ItemPaints.h"

#include <vector>

#include "host/command/CmdUtils.h"
#include "host/command/ICommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IIntData.h"
#include "host/db/IDataBase.h"
#include "host/layout/ItemsBelow.h"

namespace {

// The paints of `items` and of the page items inside them, each item once.
template <class Visit>
void ForEachPaint(const UIDList& items, Visit&& visit) {
  IDataBase* db = items.GetDataBase();
  ItemsBelow::ForEach(db, items.UIDs(), [&](UID uid) {
    InterfacePtr<IItemPaint> paint(db, uid, UseDefaultIID());
    return !paint || visit(*paint);
  });
}

}  // namespace

bool ItemPaints::CanPaint(const UIDList& items) {
  bool found = false;
  // The assignment yields true, so the negation returns false and ends the walk at the first paint
  // found.
  ForEachPaint(items, [&](const IItemPaint&) { return !(found = true); });
  return found;
}

std::optional<ItemPaints::Paint> ItemPaints::Shared(const UIDList& items, Part part) {
  std::optional<Paint> shared;
  bool mixed = false;
  ForEachPaint(items, [&](const IItemPaint& paint) {
    const Paint each = part == Part::kFill ? paint.GetFill() : paint.GetStroke();
    // Each paint is compared with the one before it: with A, A, B the third sets mixed and stops
    // the walk. With no paint at all, shared stays empty.
    if (shared && *shared != each) mixed = true;
    shared = each;
    return !mixed;
  });
  return mixed ? std::nullopt : shared;
}

ErrorCode ItemPaints::Set(const UIDList& items, Part part, Paint paint) {
  if (!CanPaint(items)) return kFailure;
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetItemPaintCmdBoss));
  InterfacePtr<IItemPaint> data(command, UseDefaultIID());
  InterfacePtr<IIntData> which(command, UseDefaultIID());
  if (!command || !data || !which) return kFailure;
  // Both parts get the same paint, so a fill and a stroke change differ only in the selector set
  // below.
  data->SetFill(paint);
  data->SetStroke(paint);
  which->Set(part == Part::kFill ? IItemPaint::kFillPart : IItemPaint::kStrokePart);
  command->SetItemList(items);
  return CmdUtils::ProcessCommand(command);
}
