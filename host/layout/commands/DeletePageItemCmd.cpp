// kDeletePageItemCmdBoss (0xF03): deletes page items, each with everything
// below it. Item list: the page items (distinct, at any depth); an item below
// another listed item goes with it. A group left without members stays.
#include "host/command/HostCommand.h"
#include "host/db/IDataBase.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/commands/CheckedItems.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

class DeletePageItemCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override { return layout_commands::AreDistinctPageItems(*GetItemList()); }
  void Execute() override {
    IDataBase* db = DataBase();
    for (UID uid : GetItemList()->UIDs())
      if (db->IsValidUID(uid)) LayoutEditing::DeleteTree(db, uid);
  }
  PMString* CreateName() override { return new PMString("Delete"); }
};

}  // namespace

ImplementationFactory layout_commands::DeletePageItemCmdFactory() {
  return MakeFactory<DeletePageItemCmd>(kDeletePageItemCmdImpl);
}
