// What a copy command tells about its copies: IID_ICOPIEDORIGINALSDATA and
// IID_ICOPIESDATA on the command (UID lists, the same length), every page
// item copied at every depth and its copy at the same index. Observers read
// them once the copies are made (kAfterDoMessage).
#pragma once

#include "host/layout/PageItemTree.h"

class IDataBase;
class IPMUnknown;

namespace layout_commands {
// `from`: the database the originals are in, or nullptr when it is gone (the
// originals' list is then empty); `to`: the copies'.
void PublishCopies(IPMUnknown* command, IDataBase* from, IDataBase* to, const CopiedItems& copied);
}  // namespace layout_commands
