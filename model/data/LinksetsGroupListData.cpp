#include "model/data/LinksetsGroupListData.h"

#include "host/db/IDataBase.h"

LinksetsGroupListData::LinksetsGroupListData(IPMUnknown* boss)
    : CPMUnknown<ILinksetsGroupListData>(boss), linksets_(::GetDataBase(boss)) {}

void LinksetsGroupListData::SetLinksets(const UIDList& linksets) {
  PreDirty(kInvalidImpl, kTrue);
  linksets_.Clear();
  for (UID uid : linksets.UIDs()) linksets_.Append(uid);
}

UIDRef LinksetsGroupListData::GetLinksetRef(int32 index) const {
  if (index < 0 || index >= linksets_.Length()) return UIDRef::gNull;
  return linksets_.GetRef(index);
}

void LinksetsGroupListData::RemoveLinksetAt(int32 index) {
  if (index == -1) return;
  PreDirty(kInvalidImpl, kTrue);
  linksets_.Remove(index);
}

void LinksetsGroupListData::AddLinkset(UID linkset) {
  PreDirty(kInvalidImpl, kTrue);
  linksets_.Append(linkset);
}

void LinksetsGroupListData::ReadWrite(IPMStream* stream, ImplementationID) { linksets_.ReadWriteXferObject(stream); }
