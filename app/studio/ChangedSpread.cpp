/*
 * Works in two steps around an undo or redo: Touched collects the UIDs from the step before it
 * runs, and ToShow maps them to spreads afterwards.
 */
#include "app/studio/ChangedSpread.h"

#include "host/command/UndoHistory.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/LayoutEditing.h"

std::vector<UID> ChangedSpread::Touched(const UndoHistory* history, bool undo) {
  std::vector<UID> touched;
  if (!history || !(undo ? history->CanUndo() : history->CanRedo())) return touched;
  const UndoStep& step = undo ? history->NextUndo() : history->NextRedo();
  for (const StoredChange& change : step.changes) touched.push_back(change.GetUID());
  return touched;
}

UID ChangedSpread::ToShow(IDataBase* db, const std::vector<UID>& touched, UID shown) {
  UID elsewhere = kInvalidUID;
  for (UID uid : touched) {
    UID spread = kInvalidUID;
    if (LayoutEditing::IsSpread(db, uid)) {
      spread = uid;
    } else if (LayoutEditing::IsPageItem(db, uid)) {
      InterfacePtr<IHierarchy> node(db, uid, UseDefaultIID());
      spread = node ? node->GetSpreadUID() : kInvalidUID;
    }
    // One change on the shown spread settles it, even if an earlier object lay elsewhere.
    // Otherwise the first spread found is kept; objects that yield no spread are passed over.
    if (spread == shown && spread != kInvalidUID) return kInvalidUID;
    if (elsewhere == kInvalidUID) elsewhere = spread;
  }
  return elsewhere;
}
