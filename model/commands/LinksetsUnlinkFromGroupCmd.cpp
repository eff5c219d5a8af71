#include "model/commands/LinksetsUnlinkFromGroupCmd.h"

#include "host/data/IUIDData.h"
#include "host/db/IDataBase.h"
#include "model/commands/LinksetsCommandFrame.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/resources/LinksetsStringKeys.h"

using namespace LinksetsCommandFrame;

namespace {

UID RecordedSpread(IDataBase* db, UID linkset) {
  InterfacePtr<IUIDData> spread(db, linkset, UseDefaultIID());
  return spread ? spread->GetUID() : kInvalidUID;
}

// Records `spread` in `linkset` and every linkset nested in it.
void Record(IDataBase* db, ILinksetsManager* manager, UID linkset, UID spread) {
  UIDList tree(db);
  tree.Insert(linkset);
  manager->CollectNestedLinksets(linkset, &tree);
  for (UID each : tree.UIDs())
    if (InterfacePtr<IUIDData> recorded(db, each, UseDefaultIID()); recorded && recorded->GetUID() != spread)
      recorded->Set(spread);
}

}  // namespace

void LinksetsUnlinkFromGroupCmd::Do() { Report(Unlink()); }

ErrorCode LinksetsUnlinkFromGroupCmd::Unlink() {
  const UIDList* itemList = GetItemList();
  if (!itemList || itemList->IsEmpty() || !itemList->GetDataBase()) return kFailure;
  const UIDList& items = *itemList;
  IDataBase* db = items.GetDataBase();
  // The document's manager is asked once: no member's move takes it away.
  InterfacePtr<ILinksetsManager> manager = DocumentManager(db);
  if (!manager) return kSuccess;

  for (UID entry : items.UIDs()) {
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
    if (!spreadMembers) {
      // Its recorded spread is gone (a stored file's leftover): it goes to
      // the spread of the tree it leaves, with the linksets nested in it.
      const UID rootSpread = RecordedSpread(db, manager->GetRootLinkset(parent));
      spreadMembers = InterfacePtr<ILinksetsItemListData>(db, rootSpread, UseDefaultIID());
      if (!spreadMembers || db->GetClass(rootSpread) == kLinksetBoss) break;
      Record(db, manager, entry, rootSpread);
    }
    parentMembers->RemoveItem(entry);
    spreadMembers->AddItems(UIDList(UIDRef(db, entry)));
  }
  return kSuccess;
}

void LinksetsUnlinkFromGroupCmd::DoNotify() { BroadcastItemList(this); }

PMString* LinksetsUnlinkFromGroupCmd::CreateName() { return NewName(kLinksetsUnlinkFromGroupCmdNameKey); }
