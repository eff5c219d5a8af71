#include "model/manager/LinksetsParentIndex.h"

#include <algorithm>
#include <limits>

#include "host/core/HostImplementation.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/manager/LinksetsManager.h"

LinksetsParentIndex::LinksetsParentIndex(IDataBase* db) : db_(db) {
  if (db_) db_->AddListener(this);
}

LinksetsParentIndex::~LinksetsParentIndex() {
  if (db_) db_->RemoveListener(this);
}

LinksetsParentIndex* LinksetsParentIndex::Of(IDataBase* db) {
  if (!db) return nullptr;
  InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, UseDefaultIID());
  auto* implementation = FindHostImplementation<LinksetsManager>(manager, kLinksetsManagerImpl);
  return implementation ? &implementation->ParentIndex() : nullptr;
}

UID LinksetsParentIndex::ParentOf(UID item) {
  if (stale_) Rebuild();
  auto found = owners_.find(item);
  if (found == owners_.end()) return kInvalidUID;
  UID parent = kInvalidUID;
  int64 first = std::numeric_limits<int64>::max();
  for (UID owner : found->second) {
    const int64 order = entries_.at(owner).order;
    if (order < first) {
      first = order;
      parent = owner;
    }
  }
  // An entry without member list before the parent ends the search first.
  if (!listless_.empty() && *listless_.begin() < first) return kInvalidUID;
  return parent;
}

void LinksetsParentIndex::Rebuild() {
  entries_.clear();
  listless_.clear();
  owners_.clear();
  nextOrder_ = 0;
  stale_ = false;
  InterfacePtr<ILinksetsGroupListData> document(db_, kDocumentRootUID, UseDefaultIID());
  if (!document) return;
  const UIDList& linksets = *document->GetLinksets();
  entries_.reserve(static_cast<std::size_t>(linksets.Length()));
  for (UID linkset : linksets.UIDs()) LinksetAdded(linkset);
}

void LinksetsParentIndex::AddEntry(UID linkset) {
  InterfacePtr<ILinksetsItemListData> members(db_, linkset, UseDefaultIID());
  const Entry entry{nextOrder_++, 1, !members};
  entries_.emplace(linkset, entry);
  if (!members) {
    listless_.insert(entry.order);
    return;
  }
  for (int32 i = 0; i < members->GetCount(); ++i) Link(linkset, members->GetItem(i));
}

void LinksetsParentIndex::DropEntry(UID linkset) {
  auto found = entries_.find(linkset);
  const Entry entry = found->second;
  if (entry.listless) {
    listless_.erase(entry.order);
  } else if (InterfacePtr<ILinksetsItemListData> members(db_, linkset, UseDefaultIID()); members) {
    for (int32 i = 0; i < members->GetCount(); ++i) Unlink(linkset, members->GetItem(i));
  }
  entries_.erase(found);
}

void LinksetsParentIndex::Link(UID owner, UID item) { owners_[item].push_back(owner); }

void LinksetsParentIndex::Unlink(UID owner, UID item) {
  auto found = owners_.find(item);
  if (found == owners_.end()) {
    stale_ = true;
    return;
  }
  std::vector<UID>& owners = found->second;
  auto at = std::find(owners.begin(), owners.end(), owner);
  if (at == owners.end()) {
    stale_ = true;
    return;
  }
  owners.erase(at);
  if (owners.empty()) owners_.erase(found);
}

bool LinksetsParentIndex::Tracks(UID owner) const {
  if (stale_) return false;
  auto found = entries_.find(owner);
  return found != entries_.end() && !found->second.listless;
}

void LinksetsParentIndex::MembersAdded(UID owner, const UIDList& items) {
  if (!Tracks(owner)) return;
  for (UID item : items.UIDs()) Link(owner, item);
}

void LinksetsParentIndex::MemberAdded(UID owner, UID item) {
  if (Tracks(owner)) Link(owner, item);
}

void LinksetsParentIndex::MemberRemoved(UID owner, UID item) {
  if (Tracks(owner)) Unlink(owner, item);
}

void LinksetsParentIndex::MembersReplaced(UID owner, const UIDList& before, const UIDList& after) {
  if (!Tracks(owner)) return;
  for (UID item : before.UIDs()) Unlink(owner, item);
  for (UID item : after.UIDs()) Link(owner, item);
}

void LinksetsParentIndex::LinksetAdded(UID linkset) {
  if (stale_) return;
  auto found = entries_.find(linkset);
  if (found != entries_.end())
    ++found->second.count;
  else
    AddEntry(linkset);
}

void LinksetsParentIndex::RemovingLinksetAt(const UIDList& list, int32 index) {
  if (stale_ || index < 0 || index >= list.Length()) return;
  const UID linkset = list[index];
  auto found = entries_.find(linkset);
  if (found == entries_.end()) {
    stale_ = true;
  } else if (found->second.count == 1) {
    DropEntry(linkset);
  } else if (list.Location(linkset) == index) {
    // The first occurrence goes: the entry now counts at a later place.
    stale_ = true;
  } else {
    --found->second.count;
  }
}

void LinksetsParentIndex::LinksetsReplaced(const UIDList& before, const UIDList& after) {
  if (stale_) return;
  // Appending to the list (what the create command does) keeps every entry
  // in its place; any other replacement is read again whole.
  const bool appended = after.Length() >= before.Length() &&
                        std::equal(before.UIDs().begin(), before.UIDs().end(), after.UIDs().begin());
  if (!appended) {
    stale_ = true;
    return;
  }
  for (int32 i = before.Length(); i < after.Length(); ++i) LinksetAdded(after[i]);
}

void LinksetsParentIndex::ObjectChanged(IDataBase*, UID uid, Change) {
  // The document (its list) or an entry (its member list, or whether it has
  // one) put back, made or deleted.
  if (!stale_ && (uid == kDocumentRootUID || entries_.count(uid))) stale_ = true;
}

void LinksetsParentIndex::DataBaseGoing(IDataBase*) { db_ = nullptr; }
