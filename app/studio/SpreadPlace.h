// Where a spread stands in its document's list (of spreads or of master
// spreads), noted before a change, so that when the change takes the spread
// away the layout can show a neighbour of it rather than the host's fallback
// (the first spread).
#pragma once

#include "host/core/IDs.h"
#include "host/db/UID.h"

class IDataBase;

struct SpreadPlace {
  IDataBase* db = nullptr;
  UID spread;
  PMIID list;
  int32 index = -1;

  // `spread` of `db` as it stands now.
  static SpreadPlace Of(IDataBase* db, UID spread);
  // Whether the spread noted is still a spread of the document.
  bool Exists() const;
  // The spread now at the noted place (the one that took its place), else the
  // one before it; the document's first spread when its list is empty.
  UID InPlace() const;
  // The spread before the noted place, else the one now at it; the document's
  // first spread when its list is empty.
  UID Before() const;
};
