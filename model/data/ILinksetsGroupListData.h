// On the document: the flat list of every linkset, all nesting levels, in
// order of creation. Mutators mark the document dirty first.
#pragma once

#include "host/core/IPMUnknown.h"
#include "host/db/UIDList.h"
#include "model/resources/LinksetsID.h"

class ILinksetsGroupListData : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ILINKSETSGROUPLISTDATA;

  // Clears the list, then appends every UID of `linksets` in order.
  virtual void SetLinksets(const UIDList& linksets) = 0;
  // The list itself, never nullptr; read it in place, until the list next
  // changes.
  virtual const UIDList* GetLinksets() const = 0;
  virtual int32 GetCount() const = 0;
  // (database, UID) of entry `index`, or UIDRef::gNull outside the list.
  virtual UIDRef GetLinksetRef(int32 index) const = 0;
  // Removes entry `index`; -1 is ignored and marks nothing dirty.
  virtual void RemoveLinksetAt(int32 index) = 0;
  virtual void AddLinkset(UID linkset) = 0;

  ~ILinksetsGroupListData() override = default;
};
