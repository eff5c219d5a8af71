#include "app/studio/ItemPaints.h"

#include <vector>

#include "host/command/CmdUtils.h"
#include "host/command/ICommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IIntData.h"
#include "host/db/IDataBase.h"
#include "host/db/UIDSet.h"
#include "host/layout/IHierarchy.h"

namespace {

// The paints of `items` and of the page items inside them, each item once.
template <class Visit>
void ForEachPaint(const UIDList& items, Visit&& visit) {
  IDataBase* db = items.GetDataBase();
  if (!db) return;
  std::vector<UID> pending(items.UIDs().rbegin(), items.UIDs().rend());
  UIDSet met(db, pending.size());
  while (!pending.empty()) {
    const UID uid = pending.back();
    pending.pop_back();
    if (!met.Insert(uid)) continue;  // a damaged hierarchy may name an item twice
    if (InterfacePtr<IItemPaint> paint(db, uid, UseDefaultIID()); paint && !visit(*paint)) return;
    InterfacePtr<IHierarchy> node(db, uid, UseDefaultIID());
    for (int32 i = node ? node->GetChildCount() - 1 : -1; i >= 0; --i) pending.push_back(node->GetChildUID(i));
  }
}

}  // namespace

bool ItemPaints::CanPaint(const UIDList& items) {
  bool found = false;
  ForEachPaint(items, [&](const IItemPaint&) { return !(found = true); });
  return found;
}

std::optional<ItemPaints::Paint> ItemPaints::Shared(const UIDList& items, Part part) {
  std::optional<Paint> shared;
  bool mixed = false;
  ForEachPaint(items, [&](const IItemPaint& paint) {
    const Paint each = part == Part::kFill ? paint.GetFill() : paint.GetStroke();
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
  data->SetFill(paint);
  data->SetStroke(paint);
  which->Set(part == Part::kFill ? IItemPaint::kFillPart : IItemPaint::kStrokePart);
  command->SetItemList(items);
  return CmdUtils::ProcessCommand(command);
}
