// kUngroupCmdBoss (0x404): dissolves groups. Item list: the groups (distinct).
// Each group's members take its place in its parent, in their order, keeping
// their layers; the group is deleted. Afterwards the item list holds the
// members released, group after group.
#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/commands/CheckedItems.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

class UngroupCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    const UIDList& items = *GetItemList();
    if (!layout_commands::AreDistinctPageItems(items)) return false;
    for (UID uid : items.UIDs())
      if (!DataBase()->Model().Classes().IsA(DataBase()->GetClass(uid), kGroupItemBoss)) return false;
    return true;
  }

  void Execute() override {
    IDataBase* db = DataBase();
    UIDList released(db);
    for (UID group : GetItemList()->UIDs()) {
      InterfacePtr<IHierarchy> node(db, group, UseDefaultIID());
      InterfacePtr<IHierarchy> parent(db, LayoutEditing::ParentOf(db, group), UseDefaultIID());
      if (!node || !parent) continue;
      int32 place = parent->GetChildIndex(group);
      while (node->GetChildCount() > 0) {
        UID member = node->GetChildUID(0);
        LayoutEditing::Reparent(db, member, ::GetUID(parent), place++);
        released.Append(member);
      }
      LayoutEditing::DeleteTree(db, group);
    }
    SetItemList(released);
  }

  PMString* CreateName() override { return new PMString("Ungroup"); }
};

}  // namespace

ImplementationFactory layout_commands::UngroupCmdFactory() { return MakeFactory<UngroupCmd>(kUngroupCmdImpl); }
