/*
 * Answers the tree's questions about its shape by reading the front document afresh in each call.
 * Under the root, counting, fetching and indexing all go through one walk over the master spreads,
 * which keeps their numbering in agreement; the ordinary spreads follow after the masters counted
 * there. Below the root, the class of the node's object picks the source of the children: the host
 * hierarchy for a group, the member list for a spread or linkset. Counting, fetching and indexing
 * must keep reading the same source for a class, or an index from one would name another child in
 * the next. The way up instead asks the hierarchy, the linksets manager or the linkset's own
 * spread reference.
 */
#include "ui/panel/LinksetsUIGroupsTreeViewAdapter.h"

#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IUIDData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IDocument.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ISpreadList.h"
#include "host/widgets/UIDNodeID.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/manager/ILinksetsManager.h"
#include "ui/panel/LinksetsUIFrontDocument.h"

namespace {

bool IsSpreadClass(ClassID cls) { return cls == kSpreadBoss || cls == kMasterPagesBoss; }

// Spreads, master spreads and linksets are all read through this one interface. The result can be
// null, so callers test it before use.
InterfacePtr<ILinksetsItemListData> Members(IDataBase* db, UID owner) {
  return InterfacePtr<ILinksetsItemListData>(db, owner, IID_ILINKSETSITEMLISTDATA);
}

}  // namespace

// kInvalidUID names no object, so the methods below compare a node with the root before they look
// up a class.
NodeID LinksetsUIGroupsTreeViewAdapter::GetRoot() const { return UIDNodeID::Create(kInvalidUID); }

// Hands each shown master spread (one holding linksets), in order, with its
// index among them, to `stop` until it answers true; a master without a
// member list ends the masters shown.
template <class Stop>
LinksetsUIGroupsTreeViewAdapter::MastersWalk LinksetsUIGroupsTreeViewAdapter::WalkShownMasters(
    IDataBase* db, const IDocument* document, const Stop& stop) {
  MastersWalk walk;
  InterfacePtr<ISpreadList> masters(document, IID_IMASTERSPREADLIST);
  if (!masters) return walk;
  for (int32 i = 0; i < masters->GetSpreadCount(); ++i) {
    const UID master = masters->GetNthSpreadUID(i);
    auto members = Members(db, master);
    if (!members) break;
    // An empty master takes no index. With masters holding 2, 0 and 1 linksets, the first is
    // handed over as 0, the third as 1, and the walk ends with shown at 2.
    if (members->GetCount() == 0) continue;
    if (stop(master, walk.shown)) {
      walk.stoppedAt = master;
      return walk;
    }
    // Raised only after `stop` declined, so when the walk stops early `shown` is the index of the
    // master it stopped at. ShownSpreadIndex relies on this.
    ++walk.shown;
  }
  return walk;
}

UID LinksetsUIGroupsTreeViewAdapter::ShownSpreadAt(IDataBase* db, int32 n) const {
  // Needed because the range test at the end checks only the upper bound; a negative n would pass
  // it and reach GetNthSpreadUID.
  if (n < 0) return kInvalidUID;
  InterfacePtr<IDocument> document(db, kDocumentRootUID, IID_IDOCUMENT);
  if (!document) return kInvalidUID;
  const MastersWalk masters = WalkShownMasters(db, document, [&](UID, int32 index) { return index == n; });
  if (masters.stoppedAt != kInvalidUID) return masters.stoppedAt;
  InterfacePtr<ISpreadList> spreads(document, IID_ISPREADLIST);
  // What is left of n counts from the first ordinary spread. With 2 shown masters and 3 spreads, n
  // = 3 becomes 1, the second spread, while n = 5 becomes 3 and gives kInvalidUID.
  n -= masters.shown;
  return spreads && n < spreads->GetSpreadCount() ? spreads->GetNthSpreadUID(n) : kInvalidUID;
}

int32 LinksetsUIGroupsTreeViewAdapter::ShownSpreadCount(IDataBase* db) const {
  InterfacePtr<IDocument> document(db, kDocumentRootUID, IID_IDOCUMENT);
  if (!document) return 0;
  // A `stop` that declines every master makes the walk run to its end, which turns `shown` into
  // the total.
  const MastersWalk masters = WalkShownMasters(db, document, [](UID, int32) { return false; });
  InterfacePtr<ISpreadList> spreads(document, IID_ISPREADLIST);
  return masters.shown + (spreads ? spreads->GetSpreadCount() : 0);
}

int32 LinksetsUIGroupsTreeViewAdapter::ShownSpreadIndex(IDataBase* db, UID spread) const {
  InterfacePtr<IDocument> document(db, kDocumentRootUID, IID_IDOCUMENT);
  if (!document) return -1;
  const MastersWalk masters = WalkShownMasters(db, document, [&](UID master, int32) { return master == spread; });
  // A match among the masters needs no offset, since they come first under the root.
  if (masters.stoppedAt != kInvalidUID) return masters.shown;
  InterfacePtr<ISpreadList> spreads(document, IID_ISPREADLIST);
  const int32 index = spreads ? spreads->GetSpreadIndex(spread) : -1;
  // The -1 has to be kept apart from the sum: with 2 shown masters, 2 + -1 would give 1, the index
  // of the second master.
  return index < 0 ? -1 : masters.shown + index;
}

int32 LinksetsUIGroupsTreeViewAdapter::CountChildren(const NodeID& node) const {
  IDataBase* db = LinksetsUIFrontDataBase();
  if (!db) return 0;
  if (node == GetRoot()) return ShownSpreadCount(db);
  const UIDNodeID* uidNode = UIDNodeID::From(node);
  if (!uidNode) return 0;
  const UID uid = uidNode->GetUID();
  const ClassID cls = db->GetClass(uid);
  // A group's children are page items of the host hierarchy; linksets play no part below a group.
  if (cls == kGroupItemBoss) {
    InterfacePtr<IHierarchy> hierarchy(db, uid, IID_IHIERARCHY);
    return hierarchy ? hierarchy->GetChildCount() : 0;
  }
  if (IsSpreadClass(cls) || cls == kLinksetBoss) {
    auto members = Members(db, uid);
    return members ? members->GetCount() : 0;
  }
  // Other page items are leaves. The widget manager hides the expander of a node that counts 0
  // here.
  return 0;
}

NodeID LinksetsUIGroupsTreeViewAdapter::GetChildAt(const NodeID& node, int32 n) const {
  IDataBase* db = LinksetsUIFrontDataBase();
  if (!db) return kInvalidNodeID;
  if (node == GetRoot()) {
    const UID spread = ShownSpreadAt(db, n);
    return spread != kInvalidUID ? UIDNodeID::Create(spread) : kInvalidNodeID;
  }
  const UIDNodeID* uidNode = UIDNodeID::From(node);
  if (!uidNode) return kInvalidNodeID;
  const UID uid = uidNode->GetUID();
  const ClassID cls = db->GetClass(uid);
  if (cls == kGroupItemBoss) {
    InterfacePtr<IHierarchy> hierarchy(db, uid, IID_IHIERARCHY);
    return hierarchy ? UIDNodeID::Create(hierarchy->GetChildUID(n)) : kInvalidNodeID;
  }
  if (IsSpreadClass(cls)) {
    auto members = Members(db, uid);
    return members ? UIDNodeID::Create(members->GetItem(n)) : kInvalidNodeID;
  }
  if (cls == kLinksetBoss) {
    auto members = Members(db, uid);
    if (!members || members->GetCount() < 1 || n < 0 || n >= members->GetCount()) return kInvalidNodeID;
    return UIDNodeID::Create(members->GetItem(n));
  }
  return kInvalidNodeID;
}

// Climbs one level by the class of the node's object. It has to mirror GetChildAt: a child handed
// out there must lead back here to the node it was listed under.
NodeID LinksetsUIGroupsTreeViewAdapter::GetParentOf(const NodeID& node) const {
  IDataBase* db = LinksetsUIFrontDataBase();
  if (!db || node == GetRoot()) return kInvalidNodeID;
  const UIDNodeID* uidNode = UIDNodeID::From(node);
  if (!uidNode) return kInvalidNodeID;
  const UID uid = uidNode->GetUID();
  const ClassID cls = db->GetClass(uid);
  if (IsSpreadClass(cls)) return GetRoot();
  if (cls == kGroupItemBoss || cls == kSplineItemBoss) {
    InterfacePtr<IHierarchy> hierarchy(db, uid, IID_IHIERARCHY);
    if (!hierarchy) return kInvalidNodeID;
    const UID parent = hierarchy->GetParentUID();
    // The enclosing group wins over a linkset, because an item inside a group is listed under that
    // group. Only an item whose hierarchy parent is not a group is looked up in the manager.
    if (db->GetClass(parent) == kGroupItemBoss) return UIDNodeID::Create(parent);
    InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, IID_ILINKSETSMANAGER);
    return manager ? UIDNodeID::Create(manager->GetParentLinkset(uid)) : kInvalidNodeID;
  }
  if (cls == kLinksetBoss) {
    InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, IID_ILINKSETSMANAGER);
    if (!manager) return kInvalidNodeID;
    const UID parentLinkset = manager->GetParentLinkset(uid);
    // A nested linkset belongs under its parent linkset, so this test must come before the spread
    // is read.
    if (parentLinkset != kInvalidUID) return UIDNodeID::Create(parentLinkset);
    // A linkset without a parent linkset is top-level, and its own UID data names the spread it is
    // listed under.
    InterfacePtr<IUIDData> spread(db, uid, IID_IUIDDATA);
    return spread ? UIDNodeID::Create(spread->GetUID()) : kInvalidNodeID;
  }
  return kInvalidNodeID;
}

int32 LinksetsUIGroupsTreeViewAdapter::IndexOfChild(const NodeID& parent, const NodeID& child) const {
  IDataBase* db = LinksetsUIFrontDataBase();
  const UIDNodeID* childNode = UIDNodeID::From(child);
  if (!db || !childNode) return -1;
  const UID childUID = childNode->GetUID();
  // Under the root the position comes from the shared walk, so a spread's index already includes
  // the shown masters before it.
  if (parent == GetRoot()) return ShownSpreadIndex(db, childUID);
  const UIDNodeID* parentNode = UIDNodeID::From(parent);
  if (!parentNode) return -1;
  const UID parentUID = parentNode->GetUID();
  const ClassID cls = db->GetClass(parentUID);
  if (cls == kGroupItemBoss) {
    InterfacePtr<IHierarchy> hierarchy(db, parentUID, IID_IHIERARCHY);
    InterfacePtr<IHierarchy> childHierarchy(db, childUID, IID_IHIERARCHY);
    // The child is looked up through its own hierarchy, so a child without one is reported as -1,
    // not among the children.
    if (!hierarchy || !childHierarchy) return -1;
    return hierarchy->GetChildIndex(::GetUID(childHierarchy));
  }
  if (IsSpreadClass(cls)) {
    auto members = Members(db, parentUID);
    return members ? members->FindItem(childUID) : -1;
  }
  if (cls == kLinksetBoss) {
    auto members = Members(db, parentUID);
    return members && members->GetCount() > 0 ? members->FindItem(childUID) : -1;
  }
  return -1;
}
