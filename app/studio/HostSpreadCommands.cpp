/*
 * Adds, duplicates and deletes spreads and changes their pages, each through host commands on one
 * spread or the document root. Arguments are checked against the spread lists and page counts
 * before a command is processed. Adding a spread may take two commands and so runs in a HostStep;
 * the other edits are single commands. Ordinary and master spreads are told apart by the list that
 * LayoutEditing::ListOf names.
 */
#include "app/studio/HostSpreadCommands.h"

#include "app/studio/HostStep.h"

#include "host/command/CmdUtils.h"
#include "host/command/ICommand.h"
#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/data/IIntData.h"
#include "host/db/IDataBase.h"
#include "host/layout/ISpread.h"
#include "host/layout/ISpreadList.h"
#include "host/layout/LayoutEditing.h"

namespace {

InterfacePtr<ICommand> Command(ClassID cls, IDataBase* db, UID item) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
  if (command) command->SetItemList(UIDList(UIDRef(db, item)));
  return command;
}

// Call this only after the command succeeded: before that, the item list still holds the target
// that Command put there.
UID Result(const InterfacePtr<ICommand>& command) {
  const UIDList* items = command->GetItemList();
  return items && items->Length() == 1 ? items->At(0) : kInvalidUID;
}

}  // namespace

UID HostSpreadCommands::AddAfter(IDataBase* db, UID current) {
  if (!db) return kInvalidUID;
  InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, IID_ISPREADLIST);
  if (!spreads) return kInvalidUID;
  int32 index = spreads->GetSpreadIndex(current);
  // Worked out before the new spread exists. With 4 spreads and the current one at index 1 this is
  // 2; a current spread that isn't in the list gives 4, the end.
  const int32 after = index >= 0 ? index + 1 : spreads->GetSpreadCount();

  HostStep step("Add Spread");
  UID added = kInvalidUID;
  InterfacePtr<ICommand> create = Command(kNewSpreadCmdBoss, db, kDocumentRootUID);
  ErrorCode code = create ? CmdUtils::ProcessCommand(create) : kFailure;
  if (code == kSuccess) added = Result(create);
  // Success without exactly one new spread is turned into a failure, so the step doesn't end as a
  // success with nothing to answer.
  if (code == kSuccess && added == kInvalidUID) code = kFailure;
  // The move is needed only when the new spread isn't in its place yet: wanted at 2 but made at 4,
  // it is moved; wanted at 4, it stays.
  if (code == kSuccess && spreads->GetSpreadIndex(added) != after) {
    InterfacePtr<ICommand> move = Command(kMoveSpreadCmdBoss, db, added);
    InterfacePtr<IIntData> to(move, UseDefaultIID());
    if (to) to->Set(after);
    code = move && to ? CmdUtils::ProcessCommand(move) : kFailure;
  }
  return step.End(code) == kSuccess ? added : kInvalidUID;
}

UID HostSpreadCommands::Duplicate(IDataBase* db, UID spread) {
  // A UID in neither spread list is refused before a command is made.
  if (!db || LayoutEditing::ListOf(db, spread) == kInvalidInterfaceID) return kInvalidUID;
  InterfacePtr<ICommand> command = Command(kDuplicateSpreadCmdBoss, db, spread);
  if (!command || CmdUtils::ProcessCommand(command) != kSuccess) return kInvalidUID;
  return Result(command);
}

bool HostSpreadCommands::CanDelete(IDataBase* db, UID spread) {
  if (!db) return false;
  PMIID list = LayoutEditing::ListOf(db, spread);
  // The rule that one spread must remain holds for the ordinary list only; a master spread may go
  // whatever the count.
  if (list == IID_IMASTERSPREADLIST) return true;
  InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, IID_ISPREADLIST);
  return list == IID_ISPREADLIST && spreads && spreads->GetSpreadCount() > 1;
}

ErrorCode HostSpreadCommands::Delete(IDataBase* db, UID spread) {
  if (!CanDelete(db, spread)) return kFailure;
  // Each list has its own delete command, so the class is chosen by where the spread is listed.
  ClassID cls =
      LayoutEditing::ListOf(db, spread) == IID_IMASTERSPREADLIST ? kDeleteMasterSpreadCmdBoss : kDeleteSpreadCmdBoss;
  InterfacePtr<ICommand> command = Command(cls, db, spread);
  return command ? CmdUtils::ProcessCommand(command) : kFailure;
}

int32 HostSpreadCommands::PageCount(IDataBase* db, UID spread) {
  InterfacePtr<ISpread> s(db, spread, UseDefaultIID());
  // Zero stands for a UID that isn't a spread, which the page edits below rely on to refuse it.
  return s ? s->GetNumPages() : 0;
}

bool HostSpreadCommands::PageHoldsItems(IDataBase* db, UID spread, int32 index) {
  return !LayoutEditing::ItemsOverPage(db, spread, index).empty();
}

namespace {
ErrorCode SetPageCount(IDataBase* db, UID spread, int32 pages) {
  // The upper limit is checked here, so AddPage on a full spread fails without running a command.
  if (pages < 1 || pages > ISpread::kMaxPagesPerSpread) return kFailure;
  InterfacePtr<ICommand> command = Command(kSetPageCountCmdBoss, db, spread);
  InterfacePtr<IIntData> count(command, UseDefaultIID());
  if (!command || !count) return kFailure;
  count->Set(pages);
  return CmdUtils::ProcessCommand(command);
}
}  // namespace

ErrorCode HostSpreadCommands::AddPage(IDataBase* db, UID spread) {
  return PageCount(db, spread) > 0 ? SetPageCount(db, spread, PageCount(db, spread) + 1) : kFailure;
}

ErrorCode HostSpreadCommands::RemovePage(IDataBase* db, UID spread, int32 index) {
  const int32 pages = PageCount(db, spread);
  // A spread keeps at least one page. With 3 pages the valid indexes are 0 to 2.
  if (pages < 2 || index < 0 || index >= pages) return kFailure;
  InterfacePtr<ICommand> command = Command(kRemovePageCmdBoss, db, spread);
  InterfacePtr<IIntData> at(command, UseDefaultIID());
  if (!command || !at) return kFailure;
  at->Set(index);
  return CmdUtils::ProcessCommand(command);
}

ErrorCode HostSpreadCommands::InsertPage(IDataBase* db, UID spread, int32 index) {
  const int32 pages = PageCount(db, spread);
  // Here the index may equal the page count, one more than RemovePage allows: with 3 pages, 3 puts
  // the new page after the last. A spread already at the maximum is refused.
  if (pages < 1 || pages >= ISpread::kMaxPagesPerSpread || index < 0 || index > pages) return kFailure;
  InterfacePtr<ICommand> command = Command(kInsertPageCmdBoss, db, spread);
  InterfacePtr<IIntData> at(command, UseDefaultIID());
  if (!command || !at) return kFailure;
  at->Set(index);
  return CmdUtils::ProcessCommand(command);
}
