// A database and a UID in it.
#pragma once

#include "host/db/UID.h"

class IDataBase;

class UIDRef {
 public:
  constexpr UIDRef() = default;
  constexpr UIDRef(IDataBase* db, UID uid) : db_(db), uid_(uid) {}

  IDataBase* GetDataBase() const { return db_; }
  UID GetUID() const { return uid_; }
  // True when the database holds a live object under the UID.
  bool ExistsInDB() const;

  friend bool operator==(const UIDRef&, const UIDRef&) = default;

  // No database, no UID.
  static const UIDRef gNull;

 private:
  IDataBase* db_ = nullptr;
  UID uid_;
};
