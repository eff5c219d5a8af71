// kSetPageCountCmdBoss (0x2DCC): gives a spread, or a master spread, another
// number of pages, added or taken away at its right end; the spreads after it
// in its list move along with their page items, so that they still lie side by
// side. Item list: one spread of the spread list or the master spread list.
// IID_IINTDATA: the new number of pages, 1 to kMaxPagesPerSpread.
//
// Refused before anyone is told: anything else in the item list, a number out
// of range or the spread's own, and pages taken away that hold page items (by
// the remove-page command's rule: LayoutEditing::ItemsOverPage), or page items
// past the spread's end, which would be left behind (this command moves no
// items): those are moved or deleted first. Afterwards the item list is
// unchanged.
#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IIntData.h"
#include "host/layout/ISpread.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/commands/CheckedItems.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

class SetPageCountCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    layout_commands::PageCommandInput input;
    if (!layout_commands::ReadPageCommandInput(this, *GetItemList(), &input)) return false;
    const int32 now = input.pages, wanted = input.number;
    if (wanted < 1 || wanted > ISpread::kMaxPagesPerSpread || wanted == now) return false;
    if (wanted < now && !LayoutEditing::ItemsFromPage(DataBase(), input.spread, wanted).empty()) return false;
    adds_ = wanted > now;
    return true;
  }

  void Execute() override {
    IDataBase* db = DataBase();
    const UID uid = GetItemList()->At(0);
    InterfacePtr<ISpread> spread(db, uid, UseDefaultIID());
    InterfacePtr<IIntData> count(this, UseDefaultIID());
    spread->SetLayout(spread->GetOrigin(), count->GetInt());
    LayoutEditing::ArrangeSpreads(db, LayoutEditing::ListOf(db, uid));
  }

  PMString* CreateName() override { return new PMString(adds_ ? "Add Page" : "Remove Page"); }

 private:
  bool adds_ = true;  // more pages than before
};

}  // namespace

ImplementationFactory layout_commands::SetPageCountCmdFactory() {
  return MakeFactory<SetPageCountCmd>(kSetPageCountCmdImpl);
}
