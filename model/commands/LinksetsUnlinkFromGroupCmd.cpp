#include "model/commands/LinksetsUnlinkFromGroupCmd.h"

#include "host/data/IUIDData.h"
#include "host/db/IDataBase.h"
#include "model/commands/LinksetsCommandFrame.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/resources/LinksetsStringKeys.h"

using namespace LinksetsCommandFrame;

void LinksetsUnlinkFromGroupCmd::Do() { Report(Unlink()); }

ErrorCode LinksetsUnlinkFromGroupCmd::Unlink() {
  const UIDList* itemList = GetItemList();
  if (!itemList || itemList->IsEmpty() || !itemList->GetDataBase()) return kFailure;
  const UIDList items = *itemList;
  IDataBase* db = items.GetDataBase();

  for (UID entry : items.UIDs()) {
    InterfacePtr<ILinksetsManager> manager = DocumentManager(db);
    if (!manager) break;
    UID parent = manager->GetParentLinkset(entry);
    if (parent == kInvalidUID) break;
    InterfacePtr<ILinksetsItemListData> parentMembers(db, parent, UseDefaultIID());
    if (!parentMembers) break;
    if (!IsLinkset(db, entry)) {
      parentMembers->RemoveItem(entry);
      continue;
    }
    // A linkset leaves its parent only when its spread can take it, so that
    // it is never left out of every list.
    InterfacePtr<IUIDData> spread(db, entry, UseDefaultIID());
    if (!spread) break;
    InterfacePtr<ILinksetsItemListData> spreadMembers(db, spread->GetUID(), UseDefaultIID());
    if (!spreadMembers) break;
    parentMembers->RemoveItem(entry);
    spreadMembers->AddItems(UIDList(UIDRef(db, entry)));
  }
  return kSuccess;
}

void LinksetsUnlinkFromGroupCmd::DoNotify() { BroadcastItemList(this); }

PMString* LinksetsUnlinkFromGroupCmd::CreateName() { return NewName(kLinksetsUnlinkFromGroupCmdNameKey); }
