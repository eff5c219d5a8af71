// The order in which a document's objects are put back when its file is read:
// the document, its layers, then each spread with its page items in hierarchy
// order (a group's members right after the group), then the master spreads
// likewise. So a spread's items lie together in memory, as the drawing walk
// and the other walks over one spread meet them, however the UIDs of the
// spreads' items interleave.
#pragma once

#include "host/db/RestoreOrder.h"

class HierarchyRestoreOrder final : public RestoreOrder {
 public:
  void Following(IDataBase* db, UID restored, std::vector<UID>* next) const override;
};
