// What the studio asks about linksets, through the model's public interfaces
// by number (the document's ILinksetsManager), as the host program does: the
// studio links no plug-in code.
#pragma once

#include <QString>

#include "host/db/UIDList.h"
#include "host/layout/PMRect.h"

class IDataBase;

namespace LinksetLookup {
bool IsLinkset(IDataBase* db, UID uid);
// The outermost linkset holding `item` (or one of its parents up to the
// spread, for an item inside a host group); kInvalidUID when none does.
UID OutermostOf(IDataBase* db, UID item);
// The linkset whose members hold `uid` directly, or kInvalidUID.
UID ParentOf(IDataBase* db, UID uid);
QString NameOf(IDataBase* db, UID linkset);
// The union of the bounds of every page item below `linkset`.
PMRect BoundsOf(IDataBase* db, UID linkset);
// Every page item below `linkset`.
UIDList ItemsOf(IDataBase* db, UID linkset);
}  // namespace LinksetLookup
