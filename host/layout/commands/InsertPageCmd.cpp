// kInsertPageCmdBoss (0x2DCD): puts a new page into a spread, or a master
// spread, at a page index; the pages from there on move one page to the
// right with the page items on them (the top-level items over that page or a
// later one, or past the spread's end, by their centres: PageColumn), and the
// spreads after it in its list move along with their page items, so that
// they still lie side by side. Item list: one spread of the spread list or
// the master spread list. IID_IINTDATA: the new page's index, 0 (before the
// first page) to the spread's page count (after the last).
//
// Refused before anyone is told: anything else in the item list, an index
// out of range, and a spread that has kMaxPagesPerSpread pages already.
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

class InsertPageCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    layout_commands::PageCommandInput input;
    return layout_commands::ReadPageCommandInput(this, *GetItemList(), &input) &&
           input.pages < ISpread::kMaxPagesPerSpread && input.number >= 0 && input.number <= input.pages;
  }

  void Execute() override {
    IDataBase* db = DataBase();
    layout_commands::PageCommandInput input;
    layout_commands::ReadPageCommandInput(this, *GetItemList(), &input);
    InterfacePtr<ISpread> spread(db, input.spread, UseDefaultIID());
    LayoutEditing::MoveItemsFrom(db, input.spread, input.number, PageSizeOf(db).width);
    spread->SetLayout(spread->GetOrigin(), input.pages + 1);
    LayoutEditing::ArrangeSpreads(db, LayoutEditing::ListOf(db, input.spread));
  }

  PMString* CreateName() override { return new PMString("Insert Page"); }
};

}  // namespace

ImplementationFactory layout_commands::InsertPageCmdFactory() { return MakeFactory<InsertPageCmd>(kInsertPageCmdImpl); }
