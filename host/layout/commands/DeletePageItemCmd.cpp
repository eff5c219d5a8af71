// kDeletePageItemCmdBoss (0xF03): deletes page items, each with everything
// below it. Item list: the page items (distinct, at any depth); an item below
// another listed item goes with it. A group that would be left without
// members goes too: before anyone is told, the command appends such groups to
// its item list, so observers see every page item that will vanish.
#include <set>

#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/commands/CheckedItems.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

class DeletePageItemCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    if (!layout_commands::AreDistinctPageItems(*GetItemList())) return false;
    AddEmptiedGroups();
    return true;
  }
  void Execute() override {
    IDataBase* db = DataBase();
    for (UID uid : GetItemList()->UIDs())
      if (db->IsValidUID(uid)) LayoutEditing::DeleteTree(db, uid);
  }
  PMString* CreateName() override { return new PMString("Delete"); }

 private:
  // Appends, level by level upwards, every group all of whose members are listed.
  void AddEmptiedGroups() {
    IDataBase* db = DataBase();
    UIDList& items = GetItemListReference();
    std::set<UID> listed(items.UIDs().begin(), items.UIDs().end());
    for (int32 i = 0; i < items.Length(); ++i) {
      UID parent = LayoutEditing::ParentOf(db, items[i]);
      if (listed.count(parent) || !db->Model().Classes().IsA(db->GetClass(parent), kGroupItemBoss)) continue;
      InterfacePtr<IHierarchy> group(db, parent, UseDefaultIID());
      bool emptied = group != nullptr;
      for (int32 c = 0; emptied && c < group->GetChildCount(); ++c) emptied = listed.count(group->GetChildUID(c)) > 0;
      if (!emptied) continue;
      listed.insert(parent);
      items.Append(parent);
    }
  }
};

}  // namespace

ImplementationFactory layout_commands::DeletePageItemCmdFactory() {
  return MakeFactory<DeletePageItemCmd>(kDeletePageItemCmdImpl);
}
