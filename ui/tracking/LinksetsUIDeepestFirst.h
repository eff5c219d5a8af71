// The order in which linksets are dissolved together: a linkset taken out of
// its parent must be able to go to its spread, and one whose spread is gone
// can't. Dissolving the deepest first leaves every parent empty by the time
// it is dissolved.
#pragma once

#include "host/db/UIDList.h"

namespace LinksetsUIDeepestFirst {

// `linksets` and every linkset nested in them, each once, every linkset after
// all the linksets nested in it. Member lists that form a cycle end the walk.
UIDList Order(IDataBase* db, const UIDList& linksets);

}  // namespace LinksetsUIDeepestFirst
