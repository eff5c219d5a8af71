// The parent of every member, derived from the document's lists: member UID ->
// the first linkset, in document-list order, whose member list holds it. It
// answers what a search of every member list in that order answers: a
// linkset listed again counts at its first place, and an entry without a
// member list ends the search, so that no entry after it is anyone's parent.
//
// It is never stored and never part of a snapshot. The writers of the lists
// keep it current, each in time proportional to what it changes. Where the
// database puts an object back whole (undo, redo, rollback, as it tells its
// listeners before and after), the index forgets the entry's old member list
// before and reads the new one after; a document list put back is compared
// with the one before, and only the entries between their common beginning
// and end are dropped and added. Lists it can't follow that way (a document
// list with repeated entries, the document made anew when a file is read) mark
// it stale, and it is built again in one pass over the lists at the next
// question.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "host/db/DataBaseListener.h"
#include "host/db/UIDList.h"
#include "host/db/UIDTable.h"

class LinksetsParentIndex final : public DataBaseListener {
 public:
  explicit LinksetsParentIndex(IDataBase* db);
  ~LinksetsParentIndex() override;
  LinksetsParentIndex(const LinksetsParentIndex&) = delete;
  LinksetsParentIndex& operator=(const LinksetsParentIndex&) = delete;

  // The index of the document of `db`, or nullptr.
  static LinksetsParentIndex* Of(IDataBase* db);

  // The first linkset in document-list order that lists `item`, or kInvalidUID.
  UID ParentOf(UID item);

  // Told by the writers of a member list (of a linkset, or of a spread), after
  // the change. `owner` is the object whose list changed.
  void MembersAdded(UID owner, const UIDList& items);
  void MemberAdded(UID owner, UID item);
  void MemberRemoved(UID owner, UID item);
  void MembersReplaced(UID owner, const UIDList& before, const UIDList& after);
  // Told by the writers of the document's list of linksets: after an entry
  // was appended or the list replaced, and before an entry `linkset` is
  // removed (`first`: the one at its first place in the list).
  void LinksetAdded(UID linkset);
  void RemovingLinkset(UID linkset, bool first);
  void LinksetsReplaced(const UIDList& before, const UIDList& after);

  void ObjectChanging(IDataBase* db, UID uid) override;
  void ObjectChanged(IDataBase* db, UID uid, Change change) override;
  void DataBaseGoing(IDataBase* db) override;

 private:
  // A distinct entry of the document list.
  struct Entry {
    int64 order;   // ascending in the order of first occurrence
    int32 count;   // occurrences in the list
    bool listless; // has no member list: ends every search
  };

  void Rebuild();
  // Adds a distinct entry with `order`, reading its member list.
  void AddEntry(UID linkset, int64 order);
  void DropEntry(UID linkset);
  // Forgets the members of `linkset`'s list as it stands (it is about to
  // change), or reads them again after the change.
  void Detach(UID linkset);
  void Attach(UID linkset);
  void Link(UID owner, UID item);
  void Unlink(UID owner, UID item);
  // Follows the document list from `before` to `after`: the entries between
  // their common beginning and common end leave, the new ones come in
  // between their neighbours' orders.
  void FollowDocumentList(const std::vector<UID>& before, const std::vector<UID>& after);
  // Whether `owner`'s member list is part of the current index.
  bool Tracks(UID owner) const;
  // The order of `linkset`, an entry of the index.
  int64 OrderOf(UID linkset) const { return entries_.Find(linkset)->order; }

  // Orders leave room between neighbours, so that entries put back between
  // two others (the undo of removing them) get orders without renumbering.
  static constexpr int64 kOrderStep = int64{1} << 20;

  IDataBase* db_;
  bool stale_ = true;
  int64 nextOrder_ = kOrderStep;  // above every order given
  UIDTable<Entry> entries_;
  std::set<int64> listless_;  // orders of the entries without member list
  // The entries listing one member, once per occurrence: nearly every member
  // has one, held in the slot itself (eight bytes, so that a run of members
  // one after another lies in few cache lines); the rest are in `others_`.
  struct Owners {
    UID first;
    bool more = false;  // `others_` holds the others (at least one)
  };
  // Every member of an entry's list -> the entries listing it.
  UIDTable<Owners> owners_;
  // A member listed by several entries -> those after its `first`.
  UIDTable<std::vector<UID>> others_;
  // The member asked for last, for loading the next one ahead.
  UID lastAsked_;
  // The document's list as it was before the database puts the document back.
  std::optional<std::vector<UID>> documentBefore_;
};
