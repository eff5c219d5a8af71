/*
 * Keeps the document's linkset list and passes its changes to the parent index. Removals at the
 * front are only counted in removedFront_, and Live erases them later, so code that uses raw
 * positions in linksets_ must add that count or call Live first.
 */
#include "model/data/LinksetsGroupListData.h"

#include <utility>

#include "host/db/IDataBase.h"
#include "model/manager/LinksetsParentIndex.h"

LinksetsGroupListData::LinksetsGroupListData(IPMUnknown* boss)
    : CPMUnknown<ILinksetsGroupListData>(boss), linksets_(::GetDataBase(boss)) {}

void LinksetsGroupListData::SetLinksets(const UIDList& linksets) {
  PreDirty(kInvalidImpl, kTrue);
  // A count left over from the old list would hide the first entries of the new one.
  Live();
  UIDList before = std::move(linksets_);
  linksets_ = UIDList(before.GetDataBase());
  for (UID uid : linksets.UIDs()) linksets_.Append(uid);
  if (LinksetsParentIndex* index = ParentIndex()) index->LinksetsReplaced(before, linksets_);
}

UIDRef LinksetsGroupListData::GetLinksetRef(int32 index) const {
  if (index < 0 || index >= GetCount()) return UIDRef::gNull;
  return linksets_.GetRef(index + removedFront_);
}

void LinksetsGroupListData::RemoveLinksetAt(int32 index) {
  if (index == -1) return;
  PreDirty(kInvalidImpl, kTrue);
  if (index < 0 || index >= GetCount()) return;
  const UID linkset = linksets_[index + removedFront_];
  if (index == 0) {
    if (LinksetsParentIndex* parents = ParentIndex()) parents->RemovingLinkset(linkset, true);
    // After two front removals from [A, B, C] the count is 2, so GetCount gives 1 and entry 0 is
    // C. A third removal reaches the length, and Live clears the list.
    if (++removedFront_ == linksets_.Length()) Live();
    return;
  }
  Live();
  // The flag tells the index whether this is the linkset's first occurrence, so it is worked out
  // before the entry goes.
  if (LinksetsParentIndex* parents = ParentIndex()) parents->RemovingLinkset(linkset, linksets_.Location(linkset) == index);
  linksets_.Remove(index);
}

void LinksetsGroupListData::AddLinkset(UID linkset) {
  PreDirty(kInvalidImpl, kTrue);
  linksets_.Append(linkset);
  if (LinksetsParentIndex* index = ParentIndex()) index->LinksetAdded(linkset);
}

LinksetsParentIndex* LinksetsGroupListData::ParentIndex() const {
  // Only the document's own list is the one the index follows.
  if (::GetUID(this) != kDocumentRootUID) return nullptr;
  return LinksetsParentIndex::Of(linksets_.GetDataBase());
}

const UIDList& LinksetsGroupListData::Live() const {
  if (removedFront_ > 0) {
    if (removedFront_ == linksets_.Length())
      linksets_.Clear();
    else
      linksets_.Remove(0, removedFront_);
    removedFront_ = 0;
  }
  return linksets_;
}

void LinksetsGroupListData::ReadWrite(IPMStream* stream, ImplementationID) {
  // Counted-out entries must not be written, and a list being read must start with a count of 0.
  Live();
  linksets_.ReadWriteXferObject(stream);
}
