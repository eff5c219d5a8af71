/*
 * Captures page items as trees that the clipboard holds, along with their database and the origin
 * of the first item's spread. Copy gathers everything in locals first, so a failed copy leaves the
 * earlier content.
 */
#include "host/layout/PageItemClipboard.h"

#include <set>

#include "host/core/InterfacePtr.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ISpread.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/commands/CheckedItems.h"

bool PageItemClipboard::Copy(const UIDList& items) {
  IDataBase* db = items.GetDataBase();
  if (!layout_commands::AreDistinctPageItems(items)) return false;
  const std::set<UID> listed(items.UIDs().begin(), items.UIDs().end());
  std::vector<PageItemTree> trees;
  for (UID item : items.UIDs()) {
    // Such an item already comes along in its ancestor's tree and would be copied twice.
    if (LayoutEditing::IsBelowAny(db, item, listed)) continue;
    std::optional<PageItemTree> tree = PageItemTrees::Capture(db, item);
    if (!tree) return false;
    trees.push_back(std::move(*tree));
  }
  PMPoint origin;
  if (InterfacePtr<IHierarchy> first(db, items.At(0), UseDefaultIID()); first)
    if (InterfacePtr<ISpread> spread(db, first->GetSpreadUID(), UseDefaultIID()); spread) origin = spread->GetOrigin();
  trees_ = std::move(trees);
  source_ = db;
  origin_ = origin;
  return true;
}

void PageItemClipboard::Forget(const IDataBase* db) {
  // Only the database pointer is dropped; the captured trees stay.
  if (source_ == db) source_ = nullptr;
}
