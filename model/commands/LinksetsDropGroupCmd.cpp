#include "model/commands/LinksetsDropGroupCmd.h"

#include "host/command/CmdUtils.h"
#include "host/data/IUIDData.h"
#include "host/db/IDataBase.h"
#include "host/db/UIDTable.h"
#include "model/commands/LinksetsCommandFrame.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/resources/LinksetsStringKeys.h"

using namespace LinksetsCommandFrame;

void LinksetsDropGroupCmd::Do() { Report(Drop()); }

ErrorCode LinksetsDropGroupCmd::Drop() {
  const UIDList* itemList = GetItemList();
  if (!itemList || itemList->IsEmpty() || !itemList->GetDataBase()) return kFailure;
  IDataBase* db = itemList->GetDataBase();
  InterfacePtr<ILinksetsManager> manager = DocumentManager(db);
  if (!manager) return kFailure;
  const UIDList& items = *itemList;
  InterfacePtr<ILinksetsGroupListData> document(db, kDocumentRootUID, UseDefaultIID());
  if (!document || !document->GetLinksets()) return kFailure;

  // Deleting anything the walk did not dissolve would lose a page item or
  // leave a list naming a deleted linkset.
  UIDList dissolved(db);
  UIDTable<bool> done;  // what `dissolved` holds
  done.Reserve(static_cast<std::size_t>(items.Length()));
  for (UID entry : items.UIDs()) {
    if (done.Contains(entry)) continue;
    if (!IsLinkset(db, entry)) break;
    InterfacePtr<ILinksetsItemListData> members(db, entry, UseDefaultIID());
    if (!members) break;
    if (members->GetCount() > 0) {
      InterfacePtr<ICommand> unlink(CmdUtils::CreateCommand(kLinksetsUnlinkFromGroupCmdBoss));
      if (!unlink) break;
      // The members go straight into the command's own list.
      UIDList& freed = unlink->GetItemListReference();
      freed = UIDList(db);
      freed.Reserve(members->GetCount());
      for (int32 i = 0; i < members->GetCount(); ++i) freed.Append(members->GetItem(i));
      if (CmdUtils::ProcessCommand(unlink) != kSuccess) break;
      // The unlink walk ends early at a member listed by another linkset
      // first; a linkset that keeps members is not dissolved.
      if (members->GetCount() > 0) break;
    }
    UID parent = manager->GetParentLinkset(entry);
    InterfacePtr<IUIDData> spread(db, entry, UseDefaultIID());
    if (parent == kInvalidUID) {
      if (!spread) break;
      // A linkset whose spread no longer exists (a stored file's leftover,
      // which the repair on opening dissolves) is listed by no spread.
      if (db->IsValidUID(spread->GetUID())) {
        InterfacePtr<ILinksetsItemListData> spreadMembers(db, spread->GetUID(), UseDefaultIID());
        if (!spreadMembers) break;
        spreadMembers->RemoveItem(entry);
      }
    } else {
      InterfacePtr<ILinksetsItemListData> parentMembers(db, parent, UseDefaultIID());
      if (!parentMembers) break;
      parentMembers->RemoveItem(entry);
      // A damaged file may list a nested linkset on its spread too; no list
      // may keep naming a deleted linkset.
      if (spread)
        if (InterfacePtr<ILinksetsItemListData> spreadMembers(db, spread->GetUID(), UseDefaultIID()); spreadMembers)
          spreadMembers->RemoveItem(entry);
    }
    // Ungrouping in list order meets each entry first in the list: the
    // whole list is searched only for the others.
    const bool first = document->GetLinksetRef(0).GetUID() == entry;
    document->RemoveLinksetAt(first ? 0 : document->GetLinksets()->Location(entry));
    dissolved.Append(entry);
    done.TryEmplace(entry, true);
  }

  // A walk that stopped early dissolved less than it was asked: the step is
  // rolled back, and no one is told it worked.
  for (UID entry : items.UIDs())
    if (!done.Contains(entry)) return kFailure;
  InterfacePtr<ICommand> erase(CmdUtils::CreateCommand(kDeleteCmdBoss));
  if (!erase) return kFailure;
  erase->SetItemList(dissolved);
  return CmdUtils::ProcessCommand(erase) == kSuccess ? kSuccess : kFailure;
}

void LinksetsDropGroupCmd::DoNotify() { BroadcastItemList(this); }

PMString* LinksetsDropGroupCmd::CreateName() { return NewName(kLinksetsDropGroupCmdNameKey); }
