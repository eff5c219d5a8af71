// The active layer of a document (the one new page items are drawn on), as
// the host's layer utilities keep it in the document's layout view.
#pragma once

#include "host/db/UID.h"

class IDataBase;

namespace ActiveLayer {
// kInvalidUID without a document or layers.
UID Of(IDataBase* db);
// False (nothing changes) when `layer` is no layer of the open document.
bool Set(IDataBase* db, UID layer);
}  // namespace ActiveLayer
