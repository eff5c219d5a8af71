// On the document: every question about its linkset tree (parent, root,
// ancestry, names, members, bounds), the create and drop wrappers, and the
// rules for lists about to be linked or moved between spreads. Holds no state:
// every answer is read from the document's lists at the time of the call.
// Not found is kInvalidUID; lists passed in belong to the caller.
#pragma once

#include "host/core/IPMUnknown.h"
#include "host/db/UIDList.h"
#include "host/layout/PMRect.h"
#include "host/text/PMString.h"
#include "model/resources/LinksetsID.h"

class ILinksetsManager : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ILINKSETSMANAGER;

  // States answered by CheckLinksetSpread.
  enum SpreadState : int32 {
    kSpreadStateNone = -1,
    kSpreadStateSame = 0,
    kSpreadStateOther = 1,
    kSpreadStateMixed = 2,
  };
  // The user's answer to the whole-linkset question, kept by the caller of
  // ResolveWholeLinkset for one run.
  enum WholeLinksetAnswer : int32 {
    kNotAsked = 0,
    kSplit = 1,  // "No"
    kWhole = 2,  // "Yes"
  };

  // The first linkset, in document-list order, whose members hold `item`.
  virtual UID GetParentLinkset(UID item) const = 0;
  // The top-most linkset above `item`; a top-level linkset is its own root.
  virtual UID GetRootLinkset(UID item) const = 0;
  // True when `linkset` stands anywhere on the parent chain above `item`.
  virtual bool16 IsInLinkset(UID linkset, UID item) const = 0;
  // Makes a linkset of `items` through the create command, on the spread of
  // the first item (a page item's spread, a linkset's recorded spread); the
  // new linkset, or kInvalidUID (an empty list, a first item without spread,
  // a failed command).
  virtual UID CreateLinksetFromItems(const UIDList& items) = 0;
  // Dissolves the linksets through the drop command; 0 on success, else 1.
  virtual ErrorCode DropLinksets(const UIDList& linksets) = 0;
  virtual UID FindLinksetByName(const PMString& name) const = 0;
  // "Linkset 1", "Linkset 2", ...: the first default name not in use.
  virtual PMString GetNewLinksetName() const = 0;
  // "<name> copy", "<name> copy 2", ... "<name> copy 999".
  virtual PMString GetCopyLinksetName(UID linkset) const = 0;
  // Appends every page item below `linkset`, depth first, in member order.
  virtual void CollectLinksetItems(UID linkset, UIDList* items) const = 0;
  // Inserts every linkset below `linkset` (the set, not its order matters).
  virtual void CollectNestedLinksets(UID linkset, UIDList* linksets) const = 0;
  // The union of the bounds of every page item below `linkset`; empty for none.
  virtual PMRect GetLinksetBounds(UID linkset) const = 0;

  // Examines and rewrites `items` before they are linked into `target` (or
  // made into a linkset when `target` is UIDRef::gNull, which disables the
  // checks against it). Refuses, with a warning, a linkset going into itself
  // or a descendant and a free item of a host group; replaces wholly selected
  // linksets' members by the linkset, asking once whether partly selected
  // linksets are meant whole; unlinks what leaves its linkset. False when the
  // caller must not go on.
  virtual bool16 PrepareItemsForLinkset(UIDList* items, UIDRef target) = 0;
  // Whether `linkset` stands for its members in `items`: then its covered
  // members are replaced by it in `items`. Otherwise (partly selected and the
  // user split it) the covered members are queued in `toUnlink`, each once.
  // `answer` (kNotAsked before a run's first call) keeps the user's answer.
  virtual bool16 ResolveWholeLinkset(UID linkset, UIDList* items, int32* answer, UIDList* toUnlink) = 0;
  // Whether the page items below `linkset` lie on its spread (after a move).
  // Removes them from `movedItems`; appends to `movedLinksets` the top-most
  // nested linksets that left as a whole, and to `strayItems` (when Mixed) the
  // members that went elsewhere while the rest stayed.
  virtual int32 CheckLinksetSpread(UID linkset, UIDList* movedItems, UIDList* movedLinksets, UIDList* strayItems) = 0;

  ~ILinksetsManager() override = default;
};
