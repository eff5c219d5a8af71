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
  const UIDList* GetLinksets() const override { return &linksets_; }
  int32 GetCount() const override { return linksets_.Length(); }
  UIDRef GetLinksetRef(int32 index) const override;
  void RemoveLinksetAt(int32 index) override;
  void AddLinkset(UID linkset) override;

  void ReadWrite(IPMStream* stream, ImplementationID implementation);

 private:
  // The parent index that follows this list, when it is the document's.
  LinksetsParentIndex* ParentIndex() const;

  UIDList linksets_;
};
