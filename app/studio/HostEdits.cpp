/*
 * Turns a list of page items into one host command per edit. Each edit checks its precondition
 * first and answers kFailure without processing a command when it doesn't hold; otherwise the list
 * goes on the command, with an offset or arrangement as its data where needed. Group, Ungroup and
 * Arrange decide with the same tests that callers can ask beforehand, so an answer given earlier
 * agrees with the edit as long as the document hasn't changed between.
 */
#include "app/studio/HostEdits.h"

#include "host/command/CmdUtils.h"
#include "host/command/ICommand.h"
#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/data/IIntData.h"
#include "host/data/IPointData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"

namespace {

ErrorCode Run(ClassID cls, const UIDList& items, PMPoint* offset = nullptr) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(cls));
  if (!command) return kFailure;
  command->SetItemList(items);
  // A command that can't carry the offset is refused here, before processing, so it never runs
  // with an offset nobody set.
  if (offset) {
    InterfacePtr<IPointData> data(command, UseDefaultIID());
    if (!data) return kFailure;
    data->Set(*offset);
  }
  return CmdUtils::ProcessCommand(command);
}

UID ParentOf(IDataBase* db, UID item) {
  InterfacePtr<IHierarchy> node(db, item, UseDefaultIID());
  return node ? node->GetParentUID() : kInvalidUID;
}

}  // namespace

UIDList HostEdits::GroupsAmong(const UIDList& items) {
  UIDList groups(items.GetDataBase());
  IDataBase* db = items.GetDataBase();
  if (!db) return groups;
  // Validity is tested first, so the class is asked only of objects that still exist.
  for (UID uid : items.UIDs())
    if (db->IsValidUID(uid) && db->Model().Classes().IsA(db->GetClass(uid), kGroupItemBoss)) groups.Append(uid);
  return groups;
}

bool HostEdits::CanGroup(const UIDList& items) {
  IDataBase* db = items.GetDataBase();
  if (!db || items.Length() < 2) return false;
  UID parent = ParentOf(db, items[0]);
  for (UID uid : items.UIDs())
    if (ParentOf(db, uid) != parent) return false;
  // Items without a hierarchy all get kInvalidUID as parent and so pass the loop as equals; this
  // test refuses them.
  return parent != kInvalidUID;
}

ErrorCode HostEdits::Group(const UIDList& items) { return CanGroup(items) ? Run(kGroupCmdBoss, items) : kFailure; }

ErrorCode HostEdits::Ungroup(const UIDList& items) {
  UIDList groups = GroupsAmong(items);
  return groups.IsEmpty() ? kFailure : Run(kUngroupCmdBoss, groups);
}

ErrorCode HostEdits::Delete(const UIDList& items) {
  return items.IsEmpty() ? kFailure : Run(kDeletePageItemCmdBoss, items);
}

ErrorCode HostEdits::Arrange(const UIDList& items, StackingOrder::Arrangement how) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kArrangePageItemsCmdBoss));
  InterfacePtr<IIntData> data(command, UseDefaultIID());
  if (!command || !data || !CanArrange(items, how)) return kFailure;
  data->Set(static_cast<int32>(how));
  command->SetItemList(items);
  return CmdUtils::ProcessCommand(command);
}

bool HostEdits::CanArrange(const UIDList& items, StackingOrder::Arrangement how) {
  return !StackingOrder::Arranged(items, how).empty();
}

ErrorCode HostEdits::MoveBy(const UIDList& items, PMPoint offset) {
  // Only an exact zero in both directions counts as no move: (0, 0.5) still runs the command.
  if (items.IsEmpty() || (offset.x == 0 && offset.y == 0)) return kFailure;
  return Run(kMovePageItemsCmdBoss, items, &offset);
}
