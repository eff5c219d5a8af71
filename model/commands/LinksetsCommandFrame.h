// What the six linkset commands share: the failure report through the global
// error code, the model broadcast on the document, undo names from the
// model's string keys, the document's manager, and the replacement of items
// by their root linkset.
#pragma once

#include "host/command/ICommand.h"
#include "host/core/InterfacePtr.h"
#include "model/manager/ILinksetsManager.h"

class IDataBase;

namespace LinksetsCommandFrame {

// Ends a change step: sets the global error code to `result` (0 or 1).
void Report(ErrorCode result);

// Broadcasts on the document of `db`: change = the class of `command`,
// changed-by = `changedBy`, valid during the call.
void Broadcast(const ICommand* command, IDataBase* db, PMIID protocol, UIDList* changedBy);

// Broadcasts the command's item list under IID_ILINKSETSGROUPLISTDATA when it
// is set and not empty.
void BroadcastItemList(ICommand* command);

// A new untranslated string holding `key`; the caller owns it.
PMString* NewName(const char* key);

// The manager of the document of `db` (instantiated on UID 1), or null.
InterfacePtr<ILinksetsManager> DocumentManager(IDataBase* db);

bool IsLinkset(const IDataBase* db, UID uid);

// Replaces every entry that lies in a linkset by its root linkset: the entry
// is removed in place and the root appended at the end unless present.
void ReplaceByRoots(UIDList* items, const ILinksetsManager* manager);

}  // namespace LinksetsCommandFrame
