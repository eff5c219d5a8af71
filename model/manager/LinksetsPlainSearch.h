// The questions the manager answers, answered by searching the document's
// lists in full at the time of the call. The manager answers from derived
// indexes instead; these searches are what the indexes must agree with (Debug
// and sanitizer builds compare every answer) and what a manager answers when
// it is not its database's document and so has no index.
#pragma once

#include "host/core/IPMUnknown.h"
#include "host/db/UID.h"
#include "host/text/PMString.h"

namespace LinksetsPlainSearch {

// The first linkset in the order of `document`'s list whose members hold
// `item`; an entry without a member list ends the search.
UID ParentLinkset(const IPMUnknown* document, UID item);
// The first linkset in the list named `name`; an entry without a name ends
// the search.
UID LinksetByName(const IPMUnknown* document, const PMString& name);
// "<base> 1", "<base> 2", ...: each number tried by a search by name, the
// first one not found answered.
PMString NewLinksetName(const IPMUnknown* document, const PMString& base);
// `base`, "<base> 2", ... "<base> 998" tried the same way; "<base> 999" when
// all are taken.
PMString CopyLinksetName(const IPMUnknown* document, const PMString& base);

}  // namespace LinksetsPlainSearch
