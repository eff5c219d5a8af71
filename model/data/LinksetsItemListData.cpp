/*
 * Holds one owner's ordered list of UIDs and reports each change to the database's parent index,
 * when there is one, under the owner's UID. The list is changed first and the index told
 * afterwards, so the index is called with the new list already in place.
 */
#include "model/data/LinksetsItemListData.h"

#include <utility>

#include "host/db/IDataBase.h"
#include "model/manager/LinksetsParentIndex.h"

LinksetsItemListData::LinksetsItemListData(IPMUnknown* boss)
    : CPMUnknown<ILinksetsItemListData>(boss), items_(::GetDataBase(boss)) {}

void LinksetsItemListData::SetItems(const UIDList& items) {
  PreDirty(kInvalidImpl, kTrue);
  // The old entries are kept so that the index can be given both lists.
  UIDList before = std::move(items_);
  items_ = UIDList(before.GetDataBase());
  items_.Append(items);
  if (LinksetsParentIndex* index = LinksetsParentIndex::Of(items_.GetDataBase()))
    index->MembersReplaced(::GetUID(this), before, items_);
}

UID LinksetsItemListData::GetItem(int32 index) const {
  return index >= 0 && index < items_.Length() ? items_[index] : kInvalidUID;
}

void LinksetsItemListData::AddItems(const UIDList& items) {
  PreDirty(kInvalidImpl, kTrue);
  items_.Append(items);
  if (LinksetsParentIndex* index = LinksetsParentIndex::Of(items_.GetDataBase()))
    index->MembersAdded(::GetUID(this), items);
}

void LinksetsItemListData::InsertItem(UID item, int32 index) {
  if (index < 0 || index >= items_.Length()) return;
  PreDirty(kInvalidImpl, kTrue);
  items_.Insert(item, index);
  if (LinksetsParentIndex* parents = LinksetsParentIndex::Of(items_.GetDataBase()))
    parents->MemberAdded(::GetUID(this), item);
}

void LinksetsItemListData::RemoveItem(UID item) {
  // The lookup comes before PreDirty, so an absent UID leaves the owner unmarked. Only the first
  // match goes: removing 7 from [7, 9, 7] leaves [9, 7].
  int32 index = items_.Location(item);
  if (index < 0) return;
  PreDirty(kInvalidImpl, kTrue);
  items_.Remove(index);
  if (LinksetsParentIndex* parents = LinksetsParentIndex::Of(items_.GetDataBase()))
    parents->MemberRemoved(::GetUID(this), item);
}

void LinksetsItemListData::ReadWrite(IPMStream* stream, ImplementationID) { items_.ReadWriteXferReference(stream); }
