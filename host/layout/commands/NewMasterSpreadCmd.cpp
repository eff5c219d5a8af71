// kNewMasterSpreadCmdBoss (0x1404): appends a new master spread of two pages,
// named by the command's string data. Item list: any object of the document;
// afterwards the new master spread.
#include "host/command/ErrorUtils.h"
#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/layout/LayoutBuilder.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

class NewMasterSpreadCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override { return true; }
  void Execute() override {
    InterfacePtr<IStringData> name(this, UseDefaultIID());
    IDataBase* db = DataBase();
    UID master = LayoutBuilder::AddMasterSpread(db, name ? name->GetString().GetUTF8() : std::string());
    if (master == kInvalidUID) {
      ErrorUtils::PMSetGlobalErrorCode(kFailure);
      return;
    }
    SetItemList(UIDList(UIDRef(db, master)));
  }
  PMString* CreateName() override { return new PMString("New Master Spread"); }
};

}  // namespace

ImplementationFactory layout_commands::NewMasterSpreadCmdFactory() {
  return MakeFactory<NewMasterSpreadCmd>(kNewMasterSpreadCmdImpl);
}
