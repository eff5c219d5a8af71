#include "app/studio/HostItemCommands.h"

#include "host/command/CmdUtils.h"
#include "host/command/ICommand.h"
#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "host/layout/INewPageItemData.h"

namespace {

// Runs a command that leaves what it made as its item list.
UID RunMaking(ICommand* command, IDataBase* db) {
  if (CmdUtils::ProcessCommand(command) != kSuccess) return kInvalidUID;
  const UIDList* made = command->GetItemList();
  return made && made->GetDataBase() == db && made->Length() == 1 ? (*made)[0] : kInvalidUID;
}

}  // namespace

UID HostItemCommands::NewItem(IDataBase* db, UID parent, const PageItemSpec& item) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewPageItemCmdBoss));
  InterfacePtr<INewPageItemData> data(command, UseDefaultIID());
  if (!db || !command || !data) return kInvalidUID;
  data->Set(item);
  command->SetItemList(UIDList(UIDRef(db, parent)));
  return RunMaking(command, db);
}

UID HostItemCommands::NewLayer(IDataBase* db, const std::string& name) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewLayerCmdBoss));
  InterfacePtr<IStringData> text(command, UseDefaultIID());
  if (!db || !command || !text) return kInvalidUID;
  PMString layerName(name);
  layerName.SetTranslatable(kFalse);
  text->Set(layerName);
  command->SetItemList(UIDList(UIDRef(db, kDocumentRootUID)));
  return RunMaking(command, db);
}
