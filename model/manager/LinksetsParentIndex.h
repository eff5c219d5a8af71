// The parent of every member, derived from the document's lists: member UID ->
// the first linkset, in document-list order, whose member list holds it. It
// answers what a search of every member list in that order answers: a
// linkset listed again counts at its first place, and an entry without a
// member list ends the search, so that no entry after it is anyone's parent.
//
// It is never stored and never part of a snapshot. The writers of the lists
// keep it current, each in time proportional to what it changes; whenever
// lists are read whole (opening a file, undo, redo, rollback, as the database
// tells of restored, created and deleted objects) it is marked stale and
// built again in one pass over the lists at the next question.
#pragma once

#include <set>
#include <unordered_map>
#include <vector>

#include "host/db/DataBaseListener.h"
#include "host/db/UIDList.h"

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
  // was appended or the list replaced, and before entry `index` of `list` is
  // removed.
  void LinksetAdded(UID linkset);
  void RemovingLinksetAt(const UIDList& list, int32 index);
  void LinksetsReplaced(const UIDList& before, const UIDList& after);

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
  // Appends a distinct entry after every entry known.
  void AddEntry(UID linkset);
  void DropEntry(UID linkset);
  void Link(UID owner, UID item);
  void Unlink(UID owner, UID item);
  // Whether `owner`'s member list is part of the current index.
  bool Tracks(UID owner) const;

  IDataBase* db_;
  bool stale_ = true;
  int64 nextOrder_ = 0;
  std::unordered_map<UID, Entry> entries_;
  std::set<int64> listless_;  // orders of the entries without member list
  // Every member of an entry's list -> the entries listing it, once per occurrence.
  std::unordered_map<UID, std::vector<UID>> owners_;
};
