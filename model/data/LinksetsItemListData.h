// Members of a linkset, or top-level linksets of a spread; persisted as a
// reference-mode list transfer.
#pragma once

#include "host/core/CPMUnknown.h"
#include "model/data/ILinksetsItemListData.h"

class IPMStream;

class LinksetsItemListData final : public CPMUnknown<ILinksetsItemListData> {
 public:
  explicit LinksetsItemListData(IPMUnknown* boss);

  void SetItems(const UIDList& items) override;
  UID GetItem(int32 index) const override;
  int32 GetCount() const override { return items_.Length(); }
  int32 FindItem(UID item) const override { return items_.Location(item); }
  void AddItems(const UIDList& items) override;
  void InsertItem(UID item, int32 index) override;
  void RemoveItem(UID item) override;

  void ReadWrite(IPMStream* stream, ImplementationID implementation);

 private:
  UIDList items_;
};
