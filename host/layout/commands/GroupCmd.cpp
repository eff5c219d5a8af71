// kGroupCmdBoss (0x405): groups page items into a new group.
//
// The items are those of the command's IID_IGROUPCMDDATA (a UID list) when it
// holds any, else the item list; the command copies them into
// IID_IGROUPCMDDATA before anyone is told, so observers read them there. They
// must be at least two distinct page items with one parent (a spread or a
// group). The new group takes the place (parent and index) and the layer of
// the first of them in hierarchy order, and holds them in hierarchy order, all
// on that layer. Afterwards the item list holds just the new group.
#include <algorithm>
#include <vector>

#include "host/command/ErrorUtils.h"
#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IUIDListData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerList.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/commands/CheckedItems.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

class GroupCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    InterfacePtr<IUIDListData> grouped(this, IID_IGROUPCMDDATA);
    if (!grouped) return false;
    UIDList items =
        grouped->GetItemList() && !grouped->GetItemList()->IsEmpty() ? *grouped->GetItemList() : *GetItemList();
    if (items.GetDataBase() != DataBase() || items.Length() < 2 || !layout_commands::AreDistinctPageItems(items))
      return false;
    UID parent = LayoutEditing::ParentOf(DataBase(), items[0]);
    for (UID uid : items.UIDs())
      if (LayoutEditing::ParentOf(DataBase(), uid) != parent) return false;
    grouped->Set(items);
    return true;
  }

  void Execute() override {
    IDataBase* db = DataBase();
    InterfacePtr<IUIDListData> grouped(this, IID_IGROUPCMDDATA);
    std::vector<UID> items = grouped->GetItemList()->UIDs();
    UID parent = LayoutEditing::ParentOf(db, items[0]);
    InterfacePtr<IHierarchy> parentNode(db, parent, UseDefaultIID());
    if (!parentNode) {
      ErrorUtils::PMSetGlobalErrorCode(kFailure);
      return;
    }
    std::sort(items.begin(), items.end(),
              [&](UID a, UID b) { return parentNode->GetChildIndex(a) < parentNode->GetChildIndex(b); });
    UID layer;
    if (InterfacePtr<IPageItemLayer> first(db, items[0], UseDefaultIID()); first) layer = first->GetLayerUID();
    int32 place = parentNode->GetChildIndex(items[0]);

    UID group = db->NewObject(kGroupItemBoss);
    InterfacePtr<IPageItemLayer> groupLayer(db, group, UseDefaultIID());
    if (!groupLayer) {
      ErrorUtils::PMSetGlobalErrorCode(kFailure);
      return;
    }
    groupLayer->SetLayerUID(layer);
    for (UID item : items) {
      LayoutEditing::Reparent(db, item, group);
      if (InterfacePtr<IPageItemLayer> itemLayer(db, item, UseDefaultIID()); itemLayer) itemLayer->SetLayerUID(layer);
    }
    LayoutEditing::Reparent(db, group, parent, place);
    SetItemList(UIDList(UIDRef(db, group)));
  }

  PMString* CreateName() override { return new PMString("Group"); }
};

}  // namespace

ImplementationFactory layout_commands::GroupCmdFactory() { return MakeFactory<GroupCmd>(kGroupCmdImpl); }
