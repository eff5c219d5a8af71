// An ordered list of UIDs of one database.
#pragma once

#include <algorithm>
#include <vector>

#include "host/db/UIDRef.h"

class IPMStream;

class UIDList {
 public:
  UIDList() = default;
  explicit UIDList(IDataBase* db) : db_(db) {}
  // A list of one entry; a null reference gives one kInvalidUID entry and no database.
  explicit UIDList(const UIDRef& ref) : db_(ref.GetDataBase()), uids_{ref.GetUID()} {}

  IDataBase* GetDataBase() const { return db_; }
  int32 Length() const { return static_cast<int32>(uids_.size()); }
  bool IsEmpty() const { return uids_.empty(); }
  UID operator[](int32 index) const { return uids_[static_cast<std::size_t>(index)]; }
  UID At(int32 index) const { return (*this)[index]; }
  // The entry at `index`, or kInvalidUID outside the list.
  UID Get(int32 index) const { return index >= 0 && index < Length() ? (*this)[index] : kInvalidUID; }
  UIDRef GetRef(int32 index) const { return UIDRef(db_, At(index)); }
  const std::vector<UID>& UIDs() const { return uids_; }

  // Index of the first occurrence, or -1.
  int32 Location(UID uid) const;
  bool Contains(UID uid) const { return Location(uid) >= 0; }

  // Room for `count` entries in all, so that appending up to them allocates nothing.
  void Reserve(int32 count) { uids_.reserve(static_cast<std::size_t>(std::max(count, 0))); }
  void Append(UID uid) { uids_.push_back(uid); }
  void Append(const UIDList& other);
  // Inserts into an ascending list at its sorted place, unless present.
  void Insert(UID uid);
  // Inserts before `index` (0..Length()).
  void Insert(UID uid, int32 index);
  void Remove(int32 index);
  // Removes `count` entries from `index` on (as far as the list reaches).
  void Remove(int32 index, int32 count);
  void Clear() { uids_.clear(); }

  // Transfers the list through `stream`. The document list of objects the list
  // owns uses object mode; lists that only point at objects use reference mode.
  // The two encodings differ on disk (each starts with its own tag), and a
  // reader meeting the wrong tag marks the stream bad.
  void ReadWriteXferObject(IPMStream* stream);
  void ReadWriteXferReference(IPMStream* stream);

  friend bool operator==(const UIDList& a, const UIDList& b) { return a.db_ == b.db_ && a.uids_ == b.uids_; }

 private:
  void Transfer(IPMStream* stream, uint32 tag);

  IDataBase* db_ = nullptr;
  std::vector<UID> uids_;
};
