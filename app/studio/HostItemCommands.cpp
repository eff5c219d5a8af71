#include "app/studio/HostItemCommands.h"

#include "host/command/CmdUtils.h"
#include "host/command/ICommand.h"
#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IPointData.h"
#include "host/data/IRectData.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "host/layout/INewPageItemData.h"
#include "host/layout/ISpread.h"
#include "host/session/Session.h"

namespace {

// Runs a command that leaves what it made as its item list.
UID RunMaking(ICommand* command, IDataBase* db) {
  if (CmdUtils::ProcessCommand(command) != kSuccess) return kInvalidUID;
  const UIDList* made = command->GetItemList();
  return made && made->GetDataBase() == db && made->Length() == 1 ? (*made)[0] : kInvalidUID;
}

// Runs a copying command with its offset; its item list afterwards is the copies.
UIDList RunCopying(ClassID cls, const UIDList& items, PMPoint offset) {
  IDataBase* db = items.GetDataBase();
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
  InterfacePtr<IPointData> data(command, UseDefaultIID());
  if (!db || items.IsEmpty() || !command || !data) return UIDList(db);
  data->Set(offset);
  command->SetItemList(items);
  if (CmdUtils::ProcessCommand(command) != kSuccess) return UIDList(db);
  const UIDList* copies = command->GetItemList();
  return copies && copies->GetDataBase() == db ? *copies : UIDList(db);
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

ErrorCode HostItemCommands::Resize(const UIDList& items, const PMRect& bounds) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kResizePageItemsCmdBoss));
  InterfacePtr<IRectData> data(command, UseDefaultIID());
  if (items.IsEmpty() || !command || !data) return kFailure;
  data->Set(bounds);
  command->SetItemList(items);
  return CmdUtils::ProcessCommand(command);
}

ErrorCode HostItemCommands::SetText(const UIDRef& frame, const std::string& utf8) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kEditTextCmdBoss));
  InterfacePtr<IStringData> data(command, UseDefaultIID());
  if (!frame.GetDataBase() || !command || !data) return kFailure;
  PMString text(utf8);
  text.SetTranslatable(kFalse);
  data->Set(text);
  command->SetItemList(UIDList(frame));
  return CmdUtils::ProcessCommand(command);
}

UIDList HostItemCommands::Duplicate(const UIDList& items, PMPoint offset) {
  return RunCopying(kDuplicatePageItemsCmdBoss, items, offset);
}

bool HostItemCommands::Copy(const UIDList& items) { return Session::Get().Clipboard().Copy(items); }

bool HostItemCommands::CanPaste() { return !Session::Get().Clipboard().IsEmpty(); }

UIDList HostItemCommands::Paste(IDataBase* db, UID spread, PMPoint offset) {
  if (!db || !CanPaste()) return UIDList(db);
  return RunCopying(kPastePageItemsCmdBoss, UIDList(UIDRef(db, spread)), offset);
}

PMPoint HostItemCommands::PasteOffset(IDataBase* db, UID spread) {
  const PageItemClipboard& clipboard = Session::Get().Clipboard();
  InterfacePtr<ISpread> target(db, spread, UseDefaultIID());
  if (!target || clipboard.Source() != db) return {0, 0};
  bool sameSpread = target->GetOrigin() == clipboard.SourceOrigin();
  return sameSpread ? kDuplicateOffset : PMPoint{0, 0};
}
