/*
 * Wraps the host's create, fill and process sequence for commands in one call, and finds the
 * linkset manager on a document's root object. Run returns before processing if any part of the
 * setup fails, so a failure there changes nothing in the document.
 */
#include "ui/tracking/LinksetsUIModelCommands.h"

#include "host/command/CmdUtils.h"
#include "host/data/IUIDRefData.h"

namespace LinksetsUIModelCommands {

// Without an undoability the command keeps the one it was made with. `created` is left untouched
// on failure, so callers should look at it only after success.
ErrorCode Run(ClassID cls, const UIDList& items, const UIDRef& target, std::optional<ICommand::Undoability> undoability,
              UIDList* created) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
  if (!command) return kFailure;
  command->SetItemList(items);
  if (target != UIDRef::gNull) {
    InterfacePtr<IUIDRefData> targetData(command, UseDefaultIID());
    if (!targetData) return kFailure;
    targetData->Set(target);
  }
  if (undoability) command->SetUndoability(*undoability);
  ErrorCode result = CmdUtils::ProcessCommand(command);
  if (result == kSuccess && created) {
    // Read after processing, since a command may replace its item list while it runs.
    const UIDList* list = command->GetItemList();
    *created = list ? *list : UIDList();
  }
  return result;
}

InterfacePtr<ILinksetsManager> DocumentManager(const IDataBase* db) {
  if (!db) return InterfacePtr<ILinksetsManager>();
  return InterfacePtr<ILinksetsManager>(db, kDocumentRootUID, UseDefaultIID());
}

}  // namespace LinksetsUIModelCommands
