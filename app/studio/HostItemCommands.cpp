/*
 * Makes, shapes, copies and pastes page items and names layers by filling a host command's data
 * and item list and processing it. The item list works both ways: it holds the target or the items
 * before processing, and for commands that make something it holds the result afterwards, which is
 * why it is read only after success. Cut, and Paste with a follow-up, wrap their work in a
 * HostStep whose End gives the final code. Copy, Cut, Paste and PasteOffset share the session's
 * one clipboard.
 */
#include "app/studio/HostItemCommands.h"

#include "app/studio/HostStep.h"
#include "app/studio/LinksetSelection.h"

#include "host/command/CmdUtils.h"
#include "host/command/ICommand.h"
#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IPointData.h"
#include "host/data/IRectData.h"
#include "host/data/IStringData.h"
#include "host/data/IUIDData.h"
#include "host/data/IUIDListData.h"
#include "host/db/IDataBase.h"
#include "host/layout/ILayerList.h"
#include "host/layout/INewPageItemData.h"
#include "host/layout/ISpread.h"
#include "host/layout/LayoutEditing.h"
#include "host/session/Session.h"

namespace {

// A command of `cls` on `target` carrying a layer's name as typed (never
// translated), or null.
InterfacePtr<ICommand> LayerNameCommand(ClassID cls, IDataBase* db, UID target, const std::string& name) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
  InterfacePtr<IStringData> text(command, UseDefaultIID());
  if (!db || !command || !text) return InterfacePtr<ICommand>();
  PMString layerName(name);
  layerName.SetTranslatable(kFalse);
  text->Set(layerName);
  // The target is the document root when a layer is added and the layer itself when one is
  // renamed.
  command->SetItemList(UIDList(UIDRef(db, target)));
  return command;
}

// Runs a command that leaves what it made as its item list.
UID RunMaking(ICommand* command, IDataBase* db) {
  if (CmdUtils::ProcessCommand(command) != kSuccess) return kInvalidUID;
  const UIDList* made = command->GetItemList();
  // A list from another database, or one that doesn't hold exactly one object, counts as nothing
  // made, so a caller never gets the UID of an object in the wrong document.
  return made && made->GetDataBase() == db && made->Length() == 1 ? (*made)[0] : kInvalidUID;
}

// Runs a copying command with its offset; its item list afterwards is the copies.
UIDList RunCopying(ClassID cls, const UIDList& items, PMPoint offset) {
  IDataBase* db = items.GetDataBase();
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
  InterfacePtr<IPointData> data(command, UseDefaultIID());
  // The early answers are empty lists bound to the same database, so a caller tells failure by
  // emptiness alone.
  if (!db || items.IsEmpty() || !command || !data) return UIDList(db);
  data->Set(offset);
  command->SetItemList(items);
  if (CmdUtils::ProcessCommand(command) != kSuccess) return UIDList(db);
  const UIDList* copies = command->GetItemList();
  // Unlike RunMaking, this takes a list of whatever length the command left.
  return copies && copies->GetDataBase() == db ? *copies : UIDList(db);
}

}  // namespace

UID HostItemCommands::NewItem(IDataBase* db, UID parent, const PageItemSpec& item) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewPageItemCmdBoss));
  InterfacePtr<INewPageItemData> data(command, UseDefaultIID());
  if (!db || !command || !data) return kInvalidUID;
  data->Set(item);
  // The parent goes in as the item list; after processing, RunMaking expects the new item in its
  // place.
  command->SetItemList(UIDList(UIDRef(db, parent)));
  return RunMaking(command, db);
}

UID HostItemCommands::NewLayer(IDataBase* db, const std::string& name) {
  InterfacePtr<ICommand> command = LayerNameCommand(kNewLayerCmdBoss, db, kDocumentRootUID, name);
  return command ? RunMaking(command, db) : kInvalidUID;
}

ErrorCode HostItemCommands::RenameLayer(IDataBase* db, UID layer, const std::string& name) {
  InterfacePtr<ICommand> command = LayerNameCommand(kRenameLayerCmdBoss, db, layer, name);
  return command ? CmdUtils::ProcessCommand(command) : kFailure;
}

namespace {
// The top-level items among `items` that lie on another layer than `layer`.
UIDList OffLayer(const UIDList& items, UID layer) {
  IDataBase* db = items.GetDataBase();
  UIDList moving(db);
  const UIDList topLevel = LinksetSelection::TopLevelItems(items);
  for (UID item : topLevel.UIDs()) {
    InterfacePtr<IPageItemLayer> on(db, item, UseDefaultIID());
    // Items already on the layer are left out, and the Location test keeps each item once. With A
    // on layer 1 and B on layer 2, asking for layer 2 leaves only A to move; asking with B alone
    // gives an empty list, which MoveToLayer refuses.
    if (on && on->GetLayerUID() != layer && moving.Location(item) < 0) moving.Append(item);
  }
  return moving;
}
}  // namespace

ErrorCode HostItemCommands::MoveToLayer(const UIDList& items, UID layer) {
  UIDList moving = OffLayer(items, layer);
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kMoveToLayerCmdBoss));
  InterfacePtr<IUIDData> target(command, UseDefaultIID());
  if (moving.IsEmpty() || !command || !target) return kFailure;
  target->Set(layer);
  command->SetItemList(moving);
  return CmdUtils::ProcessCommand(command);
}

// Uses the same filter as MoveToLayer, so both agree on whether there is something to move.
bool HostItemCommands::CanMoveToLayer(const UIDList& items, UID layer) { return !OffLayer(items, layer).IsEmpty(); }

ErrorCode HostItemCommands::Resize(const UIDList& items, const PMRect& bounds) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kResizePageItemsCmdBoss));
  InterfacePtr<IRectData> data(command, UseDefaultIID());
  // Only the list is checked here; the bounds reach the command as given.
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
  // Text typed by the user must stay as it is, so it is kept from being looked up as a
  // translatable string.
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

ErrorCode HostItemCommands::Cut(const UIDList& items) {
  PageItemClipboard& clipboard = Session::Get().Clipboard();
  // A full copy by value, taken before Copy replaces the contents, since the delete can still fail
  // afterwards.
  PageItemClipboard before = clipboard;
  if (items.IsEmpty() || !clipboard.Copy(items)) return kFailure;
  InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kDeletePageItemCmdBoss));
  HostStep step("Cut");
  if (remove) remove->SetItemList(items);
  // A command that couldn't be created goes through End as a failure too, so the step is closed on
  // either path.
  ErrorCode code = step.End(remove ? CmdUtils::ProcessCommand(remove) : kFailure);
  // The clipboard is no part of the document, so rolling the step back doesn't restore it; that is
  // done by hand. The test uses the code from End, which covers the step as a whole and not just
  // the delete.
  if (code != kSuccess) clipboard = before;
  return code;
}

UIDList HostItemCommands::Paste(IDataBase* db, UID spread, PMPoint offset, const AfterPaste& after) {
  if (!db || !CanPaste()) return UIDList(db);
  // Without a follow-up there is a single command, which needs no enclosing step.
  if (!after) return RunCopying(kPastePageItemsCmdBoss, UIDList(UIDRef(db, spread)), offset);
  InterfacePtr<ICommand> paste(CmdUtils::CreateCommand(kPastePageItemsCmdBoss));
  InterfacePtr<IPointData> data(paste, UseDefaultIID());
  if (!paste || !data) return UIDList(db);
  data->Set(offset);
  paste->SetItemList(UIDList(UIDRef(db, spread)));
  HostStep step("Paste");
  ErrorCode code = CmdUtils::ProcessCommand(paste);
  // The command keeps two lists: this one has the copies at every depth, for the follow-up, while
  // its item list is what the caller gets back.
  InterfacePtr<IUIDListData> everyCopy(paste, IID_ICOPIESDATA);
  // The follow-up runs only after a successful paste, and still inside the step. A missing list of
  // copies fails the step just as a false answer does.
  if (code == kSuccess && (!everyCopy || !everyCopy->GetItemList() || !after(*everyCopy->GetItemList())))
    code = kFailure;
  if (step.End(code) != kSuccess) return UIDList(db);
  const UIDList* copies = paste->GetItemList();
  return copies && copies->GetDataBase() == db ? *copies : UIDList(db);
}

PMPoint HostItemCommands::PasteOffset(IDataBase* db, UID spread) {
  const PageItemClipboard& clipboard = Session::Get().Clipboard();
  InterfacePtr<ISpread> target(db, spread, UseDefaultIID());
  // Items from another document can't cover anything here, so they keep their place.
  if (!target || clipboard.Source() != db) return {0, 0};
  bool sameSpread = target->GetOrigin() == clipboard.SourceOrigin();
  // Cut items are no longer there to be covered.
  bool originalsThere = false;
  for (const PageItemTree& tree : clipboard.Trees())
    originalsThere = originalsThere || LayoutEditing::IsPageItem(db, tree.original);
  // One surviving original is enough for the offset. An item copied at x 100 is pasted at 112 on
  // the same spread while its original exists, and at 100 on another spread or once the original
  // is gone.
  return sameSpread && originalsThere ? kDuplicateOffset : PMPoint{0, 0};
}
