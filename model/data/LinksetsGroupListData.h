// The document's list of linksets; persisted as an object-mode list transfer.
#pragma once

#include "host/core/CPMUnknown.h"
#include "model/data/ILinksetsGroupListData.h"

class IPMStream;
class LinksetsParentIndex;

class LinksetsGroupListData final : public CPMUnknown<ILinksetsGroupListData> {
 public:
  explicit LinksetsGroupListData(IPMUnknown* boss);

  void SetLinksets(const UIDList& linksets) override;
  const UIDList* GetLinksets() const override { return &Live(); }
  int32 GetCount() const override { return linksets_.Length() - removedFront_; }
  UIDRef GetLinksetRef(int32 index) const override;
  void RemoveLinksetAt(int32 index) override;
  void AddLinkset(UID linkset) override;

  void ReadWrite(IPMStream* stream, ImplementationID implementation);

 private:
  // The parent index that follows this list, when it is the document's.
  LinksetsParentIndex* ParentIndex() const;
  // The list without the entries removed from its front: those are erased
  // here, at the first read of the whole list after them.
  const UIDList& Live() const;

  // Ungrouping every linkset removes entry 0 again and again; each removal
  // only counts, so that the run costs one erase instead of one per entry.
  mutable UIDList linksets_;
  mutable int32 removedFront_ = 0;  // entries at the front of `linksets_` that are gone
};
