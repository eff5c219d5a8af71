#include "model/data/LinksetsItemListData.h"

#include "host/db/IDataBase.h"

LinksetsItemListData::LinksetsItemListData(IPMUnknown* boss)
    : CPMUnknown<ILinksetsItemListData>(boss), items_(::GetDataBase(boss)) {}

void LinksetsItemListData::SetItems(const UIDList& items) {
  PreDirty(kInvalidImpl, kTrue);
  items_.Clear();
  items_.Append(items);
}

UID LinksetsItemListData::GetItem(int32 index) const {
  return index >= 0 && index < items_.Length() ? items_[index] : kInvalidUID;
}

void LinksetsItemListData::AddItems(const UIDList& items) {
  PreDirty(kInvalidImpl, kTrue);
  items_.Append(items);
}

void LinksetsItemListData::InsertItem(UID item, int32 index) {
  if (index < 0 || index >= items_.Length()) return;
  PreDirty(kInvalidImpl, kTrue);
  items_.Insert(item, index);
}

void LinksetsItemListData::RemoveItem(UID item) {
  int32 index = items_.Location(item);
  if (index < 0) return;
  PreDirty(kInvalidImpl, kTrue);
  items_.Remove(index);
}

void LinksetsItemListData::ReadWrite(IPMStream* stream, ImplementationID) { items_.ReadWriteXferReference(stream); }
