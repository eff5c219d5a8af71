/*
 * Deletes and reorders layers through host commands, reading the layer list from the document
 * root. Deleting takes up to two commands, first the items and then the layer, held in one
 * HostStep so that they succeed or fail together.
 */
#include "app/studio/HostLayerCommands.h"

#include "app/studio/HostStep.h"
#include "host/command/CmdUtils.h"
#include "host/command/ICommand.h"
#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IIntData.h"
#include "host/db/IDataBase.h"
#include "host/layout/ILayerList.h"
#include "host/layout/LayerContents.h"

ErrorCode HostLayerCommands::DeleteLayer(IDataBase* db, UID layer) {
  if (!CanDeleteLayer(db, layer)) return kFailure;
  HostStep step("Delete Layer");
  ErrorCode code = kSuccess;
  UIDList items(db);
  // Gathered into a list of its own before anything is deleted; an empty layer skips the delete
  // command altogether.
  for (UID item : LayerContents::TopItems(db, layer)) items.Append(item);
  if (!items.IsEmpty()) {
    InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kDeletePageItemCmdBoss));
    if (remove) remove->SetItemList(items);
    code = remove ? CmdUtils::ProcessCommand(remove) : kFailure;
  }
  // The layer goes only once its items are gone; if their deletion failed, that code passes
  // straight on to End.
  if (code == kSuccess) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kDeleteLayerCmdBoss));
    if (command) command->SetItemList(UIDList(UIDRef(db, layer)));
    code = command ? CmdUtils::ProcessCommand(command) : kFailure;
  }
  return step.End(code);
}

// A layer the document doesn't list has index -1 and is refused as well.
bool HostLayerCommands::CanDeleteLayer(IDataBase* db, UID layer) { return IndexOf(db, layer) >= 0 && Count(db) > 1; }

ErrorCode HostLayerCommands::MoveLayer(IDataBase* db, UID layer, int32 index) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kMoveLayerCmdBoss));
  InterfacePtr<IIntData> to(command, UseDefaultIID());
  if (!db || !command || !to) return kFailure;
  // The index isn't checked against the layer count here.
  to->Set(index);
  command->SetItemList(UIDList(UIDRef(db, layer)));
  return CmdUtils::ProcessCommand(command);
}

int32 HostLayerCommands::IndexOf(IDataBase* db, UID layer) {
  InterfacePtr<ILayerList> layers(db, kDocumentRootUID, UseDefaultIID());
  return layers ? layers->GetLayerIndex(layer) : -1;
}

int32 HostLayerCommands::Count(IDataBase* db) {
  InterfacePtr<ILayerList> layers(db, kDocumentRootUID, UseDefaultIID());
  return layers ? layers->GetLayerCount() : 0;
}
