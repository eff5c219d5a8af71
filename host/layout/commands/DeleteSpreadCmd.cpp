// kDeleteSpreadCmdBoss (0x506) and kDeleteMasterSpreadCmdBoss (0x1405): delete
// spreads, or master spreads, with all their page items. Item list: spreads
// of the document's spread list (for 0x506) or master spreads of its master
// list (for 0x1405), distinct. A document keeps at least one spread, so 0x506
// refuses to delete every spread; master spreads may all go. The spreads left
// close up side by side, their page items with them.
#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/layout/ISpreadList.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/commands/CheckedItems.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

template <bool kMasters>
class DeleteSpreadCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  static constexpr PMIID kList = kMasters ? IID_IMASTERSPREADLIST : IID_ISPREADLIST;

  bool CheckInput() override {
    if (!layout_commands::AreDistinctSpreadsOf(*GetItemList(), kList)) return false;
    InterfacePtr<ISpreadList> spreads(DataBase(), kDocumentRootUID, kList);
    return kMasters || (spreads && GetItemList()->Length() < spreads->GetSpreadCount());
  }
  void Execute() override {
    for (UID spread : GetItemList()->UIDs()) LayoutEditing::DeleteTree(DataBase(), spread);
    LayoutEditing::ArrangeSpreads(DataBase(), kList);
  }
  PMString* CreateName() override { return new PMString(kMasters ? "Delete Master Spread" : "Delete Spread"); }
};

}  // namespace

std::vector<ImplementationFactory> layout_commands::DeleteSpreadCmdFactories() {
  return {MakeFactory<DeleteSpreadCmd<false>>(kDeleteSpreadCmdImpl),
          MakeFactory<DeleteSpreadCmd<true>>(kDeleteMasterSpreadCmdImpl)};
}
