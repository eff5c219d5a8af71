/*
 * Shared steps for changing a document's structure: telling what an object is, deleting it with
 * its contents, moving it to another parent, and shifting items and spreads sideways. Parent
 * links, child lists and the two spread lists are kept in step here, so objects are unlinked
 * before they are destroyed. Items belong to a page by the column their centre falls in, not by
 * any stored link, which is why moving pages means moving items too.
 */
#include "host/layout/LayoutEditing.h"

#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/db/IDataBase.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/IPageSize.h"
#include "host/layout/ISpread.h"
#include "host/layout/ISpreadList.h"
#include "host/layout/PageColumn.h"

namespace {
// Deeper than any real hierarchy; ends walks over damaged ones.
constexpr int kMaxDepth = 1000;

// Deletes from the bottom up, so an object goes only after its children.
bool DeleteBelow(IDataBase* db, UID uid, int depth) {
  if (depth > kMaxDepth || !db->IsValidUID(uid)) return false;
  if (InterfacePtr<IHierarchy> node(db, uid, UseDefaultIID()); node) {
    // The count is read afresh each time round, and the child is unlinked before the descent, so
    // the loop ends whether or not the child could be deleted. A child UID that no longer exists
    // therefore does not keep its parent from being deleted.
    while (node->GetChildCount() > 0) {
      UID child = node->GetChildUID(node->GetChildCount() - 1);
      node->RemoveChild(child);
      DeleteBelow(db, child, depth + 1);
    }
  }
  return db->DeleteObject(uid);
}

// The top-level page items of `spread` (in child order) whose page column
// (PageColumn) `wanted` takes.
template <class Wanted>
std::vector<UID> TopItemsWhere(IDataBase* db, UID spread, const Wanted& wanted) {
  // The matches are collected before anything is done with them, so a caller may move items
  // without changing which ones are chosen. Items without geometry are left out.
  std::vector<UID> items;
  InterfacePtr<ISpread> pages(db, spread, UseDefaultIID());
  InterfacePtr<IHierarchy> node(db, spread, UseDefaultIID());
  if (!pages || !node) return items;
  const PMReal origin = pages->GetOrigin().x, width = PageSizeOf(db).width;
  for (int32 c = 0; c < node->GetChildCount(); ++c) {
    const UID item = node->GetChildUID(c);
    InterfacePtr<IGeometry> geometry(db, item, UseDefaultIID());
    if (geometry && wanted(PageColumn(geometry->GetBounds().Center().x, origin, width))) items.push_back(item);
  }
  return items;
}

}  // namespace

// Goes by class ancestry, so classes derived from the page item base count too. A null database or
// an invalid UID answers false.
bool LayoutEditing::IsPageItem(const IDataBase* db, UID uid) {
  return db && db->IsValidUID(uid) && db->Model().Classes().IsA(db->GetClass(uid), kPageItemBaseBoss);
}

bool LayoutEditing::IsSpread(const IDataBase* db, UID uid) {
  return db && db->IsValidUID(uid) && db->Model().Classes().IsA(db->GetClass(uid), kSpreadBoss);
}

// Answers kInvalidInterfaceID for a spread that is in neither list.
PMIID LayoutEditing::ListOf(const IDataBase* db, UID spread) {
  for (PMIID list : {IID_ISPREADLIST, IID_IMASTERSPREADLIST})
    if (InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, list); spreads && spreads->GetSpreadIndex(spread) >= 0)
      return list;
  return kInvalidInterfaceID;
}

UID LayoutEditing::ParentOf(const IDataBase* db, UID uid) {
  InterfacePtr<IHierarchy> node(db, uid, UseDefaultIID());
  return node ? node->GetParentUID() : kInvalidUID;
}

// Starts at the parent, so an item that is itself in the set does not count as below it. The depth
// limit ends the climb if parent links form a loop.
bool LayoutEditing::IsBelowAny(const IDataBase* db, UID uid, const std::set<UID>& ancestors) {
  UID node = ParentOf(db, uid);
  for (int depth = 0; depth < kMaxDepth && node != kInvalidUID; ++depth) {
    if (ancestors.count(node)) return true;
    node = ParentOf(db, node);
  }
  return false;
}

bool LayoutEditing::DeleteTree(IDataBase* db, UID uid) {
  if (!db->IsValidUID(uid)) return false;
  // The parent link must be read while the object still exists; deleting first would leave its UID
  // in the parent's child list. Closing the gap a deleted spread leaves is a separate step,
  // ArrangeSpreads.
  if (InterfacePtr<IHierarchy> parent(db, ParentOf(db, uid), UseDefaultIID()); parent) parent->RemoveChild(uid);
  for (PMIID list : {IID_ISPREADLIST, IID_IMASTERSPREADLIST})
    if (InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, list); spreads) spreads->RemoveSpread(uid);
  return DeleteBelow(db, uid, 0);
}

void LayoutEditing::MoveBy(IDataBase* db, UID item, PMPoint offset) {
  // Setting the bounds carries the item's path along, so the path needs no change here.
  if (InterfacePtr<IGeometry> geometry(db, item, UseDefaultIID()); geometry)
    geometry->SetBounds(geometry->GetBounds().Offset(offset.x, offset.y));
}

void LayoutEditing::Reparent(IDataBase* db, UID child, UID parent, int32 index) {
  InterfacePtr<IHierarchy> node(db, child, UseDefaultIID());
  InterfacePtr<IHierarchy> to(db, parent, UseDefaultIID());
  // Both ends are checked before either changes, so a missing one leaves the hierarchy as it was.
  if (!node || !to) return;
  // The old parent has to be found before the link is overwritten. Within the same parent, the
  // index counts the children left once this one is out.
  if (InterfacePtr<IHierarchy> from(db, node->GetParentUID(), UseDefaultIID()); from) from->RemoveChild(child);
  node->SetParentUID(parent);
  to->AddChild(child, index);
}

std::vector<UID> LayoutEditing::ItemsOverPage(IDataBase* db, UID spread, int32 index) {
  InterfacePtr<ISpread> pages(db, spread, UseDefaultIID());
  // An index outside the spread's pages gives an empty list; ItemsFromPage makes no such check.
  if (!pages || index < 0 || index >= pages->GetNumPages()) return {};
  return TopItemsWhere(db, spread, [&](int32 column) { return column == index; });
}

std::vector<UID> LayoutEditing::ItemsFromPage(IDataBase* db, UID spread, int32 index) {
  return TopItemsWhere(db, spread, [&](int32 column) { return column >= index; });
}

// A positive dx makes room for a page, a negative one closes up after it.
void LayoutEditing::MoveItemsFrom(IDataBase* db, UID spread, int32 index, PMReal dx) {
  for (UID item : ItemsFromPage(db, spread, index)) MoveBy(db, item, {dx, 0});
}

// Lays the spreads out from x = 0 in list order, one gap apart. Widths of 1200 and 600 put the
// third spread at 1800 plus two gaps. The y of each spread is kept, so master spreads stay in
// their own row.
void LayoutEditing::ArrangeSpreads(IDataBase* db, PMIID list) {
  InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, list);
  if (!spreads) return;
  PMReal x = 0;
  for (int32 i = 0; i < spreads->GetSpreadCount(); ++i) {
    UID uid = spreads->GetNthSpreadUID(i);
    InterfacePtr<ISpread> spread(db, uid, UseDefaultIID());
    InterfacePtr<IHierarchy> node(db, uid, UseDefaultIID());
    if (!spread || !node) continue;
    PMPoint origin = spread->GetOrigin();
    PMPoint offset{x - origin.x, 0};
    // A spread already in place is not written to. For one that moves, its top-level items are
    // shifted by the same offset to keep their place on the page.
    if (offset.x != 0) {
      spread->SetLayout({x, origin.y}, spread->GetNumPages());
      for (int32 c = 0; c < node->GetChildCount(); ++c) MoveBy(db, node->GetChildUID(c), offset);
    }
    // Read after the spread has moved, so that the next one starts from its new right edge.
    x = spread->GetSpreadBounds().right + ISpread::kSpreadGap;
  }
}
