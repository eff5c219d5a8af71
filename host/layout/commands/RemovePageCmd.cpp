// kRemovePageCmdBoss (0x2DCE): takes a page out of a spread, or a master
// spread, at a page index; the page items right of it (the top-level items
// over a later page or past the spread's end, by their centres: PageColumn)
// move one page to the left, into its place, and the spreads after it in its
// list move along with their page items, so that they still lie side by side.
// Item list: one spread of the spread list or the master spread list.
// IID_IINTDATA: the index of the page taken away.
//
// Refused before anyone is told: anything else in the item list, an index
// out of range, a spread of one page, and a page that holds page items (a
// top-level item whose centre lies over the page's width, on it or on the
// pasteboard above or below it): those are moved or deleted first.
// Afterwards the item list is unchanged.
#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/IPageSize.h"
#include "host/layout/ISpread.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/commands/CheckedItems.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

class RemovePageCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    layout_commands::PageCommandInput input;
    return layout_commands::ReadPageCommandInput(this, *GetItemList(), &input) && input.pages >= 2 &&
           input.number >= 0 && input.number < input.pages &&
           LayoutEditing::ItemsOverPage(DataBase(), input.spread, input.number).empty();
  }

  void Execute() override {
    IDataBase* db = DataBase();
    layout_commands::PageCommandInput input;
    layout_commands::ReadPageCommandInput(this, *GetItemList(), &input);
    InterfacePtr<ISpread> spread(db, input.spread, UseDefaultIID());
    LayoutEditing::MoveItemsFrom(db, input.spread, input.number + 1, -PageSizeOf(db).width);
    spread->SetLayout(spread->GetOrigin(), input.pages - 1);
    LayoutEditing::ArrangeSpreads(db, LayoutEditing::ListOf(db, input.spread));
  }

  PMString* CreateName() override { return new PMString("Remove Page"); }
};

}  // namespace

ImplementationFactory layout_commands::RemovePageCmdFactory() { return MakeFactory<RemovePageCmd>(kRemovePageCmdImpl); }
