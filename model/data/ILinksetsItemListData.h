// On a linkset: its members in order (page items and nested linksets). On a
// spread or master spread: its top-level linksets. Mutators mark the owner
// dirty first; calls that change nothing mark nothing.
#pragma once

#include "host/core/IPMUnknown.h"
#include "host/db/UIDList.h"
#include "model/resources/LinksetsID.h"

class ILinksetsItemListData : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ILINKSETSITEMLISTDATA;

  // Clears the list, then appends the whole argument.
  virtual void SetItems(const UIDList& items) = 0;
  // Entry `index`, or kInvalidUID outside the list.
  virtual UID GetItem(int32 index) const = 0;
  virtual int32 GetCount() const = 0;
  // Index of the first occurrence, -1 when absent.
  virtual int32 FindItem(UID item) const = 0;
  // Appends the whole argument; duplicates are kept.
  virtual void AddItems(const UIDList& items) = 0;
  // Inserts before entry `index` when 0 <= index < count; otherwise (an empty
  // list, the end) does nothing.
  virtual void InsertItem(UID item, int32 index) = 0;
  // Removes the first occurrence; an absent UID changes nothing.
  virtual void RemoveItem(UID item) = 0;

  ~ILinksetsItemListData() override = default;
};
