#include "model/manager/LinksetsParentIndex.h"

#include <algorithm>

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
  // Walks over a list ask for its members in turn, which mostly lie a steady
  // step of UIDs apart (made one after another): the member one more step
  // on starts loading now, ahead of its question.
  const uint32 step = item.Get() - lastAsked_.Get();
  lastAsked_ = item;
  __builtin_prefetch(owners_.SearchStart(UID(item.Get() + step)));
  const Owners* found = owners_.Find(item);
  if (!found) return kInvalidUID;
  const Owners& owners = *found;
  if (!owners.more && listless_.empty()) return owners.first;
  UID parent = owners.first;
  int64 first = OrderOf(parent);
  if (owners.more)
    for (UID owner : *others_.Find(item)) {
      const int64 order = OrderOf(owner);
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
  entries_.Clear();
  listless_.clear();
  owners_.Clear();
  others_.Clear();
  nextOrder_ = kOrderStep;
  stale_ = false;
  InterfacePtr<ILinksetsGroupListData> document(db_, kDocumentRootUID, UseDefaultIID());
  if (!document) return;
  const UIDList& linksets = *document->GetLinksets();
  entries_.Reserve(static_cast<std::size_t>(linksets.Length()));
  // Room for every member at once: growing the table as members come in
  // would move all of them again at each step.
  std::size_t members = 0;
  for (UID linkset : linksets.UIDs())
    if (InterfacePtr<ILinksetsItemListData> list(db_, linkset, UseDefaultIID()); list)
      members += static_cast<std::size_t>(list->GetCount());
  owners_.Reserve(members);
  for (UID linkset : linksets.UIDs()) LinksetAdded(linkset);
}

void LinksetsParentIndex::AddEntry(UID linkset, int64 order) {
  InterfacePtr<ILinksetsItemListData> members(db_, linkset, UseDefaultIID());
  const Entry entry{order, 1, !members};
  entries_.TryEmplace(linkset, entry);
  if (!members) {
    listless_.insert(entry.order);
    return;
  }
  for (int32 i = 0; i < members->GetCount(); ++i) Link(linkset, members->GetItem(i));
}

void LinksetsParentIndex::DropEntry(UID linkset) {
  const Entry* found = entries_.Find(linkset);
  if (!found || found->count != 1) {
    stale_ = true;
    return;
  }
  // What Detach does, without marking the entry listless just before it goes.
  if (!found->listless) {
    InterfacePtr<ILinksetsItemListData> members(db_, linkset, UseDefaultIID());
    if (!members)  // the list went without the index being told
      stale_ = true;
    else
      for (int32 i = 0; i < members->GetCount(); ++i) Unlink(linkset, members->GetItem(i));
  }
  listless_.erase(found->order);
  entries_.Erase(linkset);
}

void LinksetsParentIndex::Detach(UID linkset) {
  Entry& entry = *entries_.Find(linkset);
  if (entry.listless) return;
  InterfacePtr<ILinksetsItemListData> members(db_, linkset, UseDefaultIID());
  if (!members) {  // the list went without the index being told
    stale_ = true;
    return;
  }
  for (int32 i = 0; i < members->GetCount(); ++i) Unlink(linkset, members->GetItem(i));
  entry.listless = true;
  listless_.insert(entry.order);
}

void LinksetsParentIndex::Attach(UID linkset) {
  Entry& entry = *entries_.Find(linkset);
  InterfacePtr<ILinksetsItemListData> members(db_, linkset, UseDefaultIID());
  if (!members) {
    // Still without a list; one that was indexed should have been detached.
    if (!entry.listless) stale_ = true;
    return;
  }
  if (!entry.listless) {
    stale_ = true;
    return;
  }
  listless_.erase(entry.order);
  entry.listless = false;
  for (int32 i = 0; i < members->GetCount(); ++i) Link(linkset, members->GetItem(i));
}

void LinksetsParentIndex::Link(UID owner, UID item) {
  auto [found, fresh] = owners_.TryEmplace(item, Owners{owner});
  if (fresh) return;
  found->more = true;
  others_.TryEmplace(item, {}).first->push_back(owner);
}

void LinksetsParentIndex::Unlink(UID owner, UID item) {
  Owners* found = owners_.Find(item);
  if (!found) {
    stale_ = true;
    return;
  }
  Owners& owners = *found;
  if (!owners.more) {
    if (owners.first == owner)
      owners_.Erase(item);
    else
      stale_ = true;
    return;
  }
  std::vector<UID>& others = *others_.Find(item);
  if (owners.first == owner) {
    // Which occurrence stays first does not matter: the parent is the owner
    // of the lowest order.
    owners.first = others.back();
    others.pop_back();
  } else {
    auto at = std::find(others.begin(), others.end(), owner);
    if (at == others.end()) {
      stale_ = true;
      return;
    }
    others.erase(at);
  }
  if (others.empty()) {
    others_.Erase(item);
    owners.more = false;
  }
}

bool LinksetsParentIndex::Tracks(UID owner) const {
  if (stale_) return false;
  const Entry* found = entries_.Find(owner);
  return found && !found->listless;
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
  if (Entry* found = entries_.Find(linkset)) {
    ++found->count;
    return;
  }
  AddEntry(linkset, nextOrder_);
  nextOrder_ += kOrderStep;
}

void LinksetsParentIndex::RemovingLinkset(UID linkset, bool first) {
  if (stale_) return;
  Entry* found = entries_.Find(linkset);
  if (!found) {
    stale_ = true;
  } else if (found->count == 1) {
    DropEntry(linkset);
  } else if (first) {
    // The first occurrence goes: the entry now counts at a later place.
    stale_ = true;
  } else {
    --found->count;
  }
}

void LinksetsParentIndex::LinksetsReplaced(const UIDList& before, const UIDList& after) {
  FollowDocumentList(before.UIDs(), after.UIDs());
}

void LinksetsParentIndex::FollowDocumentList(const std::vector<UID>& before, const std::vector<UID>& after) {
  if (stale_) return;
  // With repeated entries a change may move an entry's first place: such
  // (damaged or hand-made) lists are read again whole.
  if (entries_.Size() != before.size()) {
    stale_ = true;
    return;
  }
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t same = 0;  // at the beginning
  while (same < shorter && before[same] == after[same]) ++same;
  std::size_t sameEnd = 0;
  while (sameEnd < shorter - same && before[before.size() - 1 - sameEnd] == after[after.size() - 1 - sameEnd])
    ++sameEnd;
  for (std::size_t i = same; i < before.size() - sameEnd && !stale_; ++i) DropEntry(before[i]);
  const std::size_t added = after.size() - same - sameEnd;
  if (stale_ || added == 0) return;

  const int64 low = same > 0 ? OrderOf(after[same - 1]) : 0;
  int64 step = kOrderStep;
  int64 order = nextOrder_;
  if (sameEnd > 0) {
    const int64 high = OrderOf(after[after.size() - sameEnd]);
    step = (high - low) / static_cast<int64>(added + 1);
    order = low + step;
  }
  if (step < 1) {  // no room left between the neighbours
    stale_ = true;
    return;
  }
  for (std::size_t i = same; i < after.size() - sameEnd; ++i, order += step) {
    if (entries_.Contains(after[i])) {  // listed again
      stale_ = true;
      return;
    }
    AddEntry(after[i], order);
  }
  nextOrder_ = std::max(nextOrder_, order);
}

void LinksetsParentIndex::ObjectChanging(IDataBase*, UID uid) {
  if (stale_) return;
  if (uid != kDocumentRootUID) {
    if (entries_.Contains(uid)) Detach(uid);
    return;
  }
  InterfacePtr<ILinksetsGroupListData> document(db_, uid, UseDefaultIID());
  if (!document || entries_.Contains(uid)) {
    stale_ = true;
    return;
  }
  documentBefore_ = document->GetLinksets()->UIDs();
}

void LinksetsParentIndex::ObjectChanged(IDataBase*, UID uid, Change) {
  if (uid != kDocumentRootUID) {
    if (!stale_ && entries_.Contains(uid)) Attach(uid);
    return;
  }
  // The document's list put back (or the document made, when it is read).
  std::optional<std::vector<UID>> before = std::move(documentBefore_);
  documentBefore_.reset();
  if (stale_) return;
  InterfacePtr<ILinksetsGroupListData> document(db_, uid, UseDefaultIID());
  if (!before || !document) {
    stale_ = true;
    return;
  }
  FollowDocumentList(*before, document->GetLinksets()->UIDs());
}

// With db_ empty the destructor does not try to unregister from a database that is gone.
void LinksetsParentIndex::DataBaseGoing(IDataBase*) { db_ = nullptr; }
