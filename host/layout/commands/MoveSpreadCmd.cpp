// kMoveSpreadCmdBoss (0x507): moves a spread, or a master spread, to another
// place in its list. Item list: the one spread. IID_IINTDATA: its new index
// (an index outside the list, -1 say, puts it last). The spreads are then laid
// side by side again in list order, their page items with them.
#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IIntData.h"
#include "host/layout/ISpreadList.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

class MoveSpreadCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    InterfacePtr<IIntData> index(this, UseDefaultIID());
    return index && GetItemList()->Length() == 1 &&
           LayoutEditing::ListOf(DataBase(), GetItemList()->At(0)) != kInvalidInterfaceID;
  }
  void Execute() override {
    IDataBase* db = DataBase();
    UID spread = GetItemList()->At(0);
    PMIID list = LayoutEditing::ListOf(db, spread);
    InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, list);
    InterfacePtr<IIntData> index(this, UseDefaultIID());
    int32 to = index->GetInt();
    if (to < 0 || to >= spreads->GetSpreadCount()) to = spreads->GetSpreadCount() - 1;
    if (to == spreads->GetSpreadIndex(spread)) return;
    spreads->RemoveSpread(spread);
    spreads->InsertSpread(spread, to);
    LayoutEditing::ArrangeSpreads(db, list);
  }
  PMString* CreateName() override { return new PMString("Move Spread"); }
};

}  // namespace

ImplementationFactory layout_commands::MoveSpreadCmdFactory() { return MakeFactory<MoveSpreadCmd>(kMoveSpreadCmdImpl); }
