// kNewSpreadCmdBoss (0x505): appends a new spread of two pages to the document.
// Item list: any object of the document; afterwards the new spread.
#include "host/command/ErrorUtils.h"
#include "host/command/HostCommand.h"
#include "host/layout/LayoutBuilder.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

class NewSpreadCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override { return true; }
  void Execute() override {
    IDataBase* db = DataBase();
    UID spread = LayoutBuilder::AddSpread(db);
    if (spread == kInvalidUID) {
      ErrorUtils::PMSetGlobalErrorCode(kFailure);
      return;
    }
    SetItemList(UIDList(UIDRef(db, spread)));
  }
  PMString* CreateName() override { return new PMString("New Spread"); }
};

}  // namespace

ImplementationFactory layout_commands::NewSpreadCmdFactory() { return MakeFactory<NewSpreadCmd>(kNewSpreadCmdImpl); }
