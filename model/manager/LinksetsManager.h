// The document's linkset manager: answers every question about the linkset
// tree from the document's lists at the time of the call, and wraps the
// create, drop and unlink commands. Parents come from the parent index it
// owns (derived from the lists, never stale; LinksetsParentIndex.h).
#pragma once

#include <set>

#include "host/core/CPMUnknown.h"
#include "model/manager/ILinksetsManager.h"
#include "model/manager/LinksetsParentIndex.h"

class IDataBase;

class LinksetsManager final : public CPMUnknown<ILinksetsManager> {
 public:
  explicit LinksetsManager(IPMUnknown* boss);

  UID GetParentLinkset(UID item) const override;
  UID GetRootLinkset(UID item) const override;
  bool16 IsInLinkset(UID linkset, UID item) const override;
  UID CreateLinksetFromItems(const UIDList& items) override;
  ErrorCode DropLinksets(const UIDList& linksets) override;
  UID FindLinksetByName(const PMString& name) const override;
  PMString GetNewLinksetName() const override;
  PMString GetCopyLinksetName(UID linkset) const override;
  void CollectLinksetItems(UID linkset, UIDList* items) const override;
  void CollectNestedLinksets(UID linkset, UIDList* linksets) const override;
  PMRect GetLinksetBounds(UID linkset) const override;

  bool16 PrepareItemsForLinkset(UIDList* items, UIDRef target) override;
  bool16 ResolveWholeLinkset(UID linkset, UIDList* items, int32* answer, UIDList* toUnlink) override;
  int32 CheckLinksetSpread(UID linkset, UIDList* movedItems, UIDList* movedLinksets, UIDList* strayItems) override;


  // The document's parent index, which the writers of the lists keep current.
  LinksetsParentIndex& ParentIndex() const { return parentIndex_; }

 private:
  // The walks below carry the linksets already entered, so that member lists
  // forming a cycle (a damaged or hand-made file) still end.
  using Visited = std::set<UID>;
  bool16 Resolve(UID linkset, UIDList* items, int32* answer, UIDList* toUnlink, Visited* visited);
  int32 CheckSpread(UID linkset, UIDList* movedItems, UIDList* movedLinksets, UIDList* strayItems, Visited* visited);
  // The spread the create command gets from CreateLinksetFromItems: the first
  // item's spread, or the document when it gives none.
  UIDRef CreateTarget(const UIDList& items) const;
  IDataBase* DataBase() const;
  // Whether this is the manager of its database's document (UID 1), whose
  // lists the parent index follows.
  bool HasIndex() const;

  mutable LinksetsParentIndex parentIndex_;
  mutable int hasIndex_ = -1;  // not known yet
};
