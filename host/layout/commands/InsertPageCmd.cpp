// kInsertPageCmdBoss (0x2DCD): puts a new page into a spread, or a master
// spread, at a page index; the pages from there on move one page to the
// right with the page items on them (the top-level items whose centre lies
// at or right of that page's left edge, on the pasteboard past the spread's
// end too), and the spreads after it in its list move along with their page
// items, so that they still lie side by side. Item list: one spread of the
// spread list or the master spread list. IID_IINTDATA: the new page's index,
// 0 (before the first page) to the spread's page count (after the last).
//
// Refused before anyone is told: anything else in the item list, an index
// out of range, and a spread that has kMaxPagesPerSpread pages already.
// Afterwards the item list is unchanged.
#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IIntData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ISpread.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

class InsertPageCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    InterfacePtr<IIntData> index(this, UseDefaultIID());
    if (!index || GetItemList()->Length() != 1) return false;
    const UID uid = GetItemList()->At(0);
    InterfacePtr<ISpread> spread(DataBase(), uid, UseDefaultIID());
    if (!spread || LayoutEditing::ListOf(DataBase(), uid) == kInvalidInterfaceID) return false;
    const int32 pages = spread->GetNumPages();
    return pages < ISpread::kMaxPagesPerSpread && index->GetInt() >= 0 && index->GetInt() <= pages;
  }

  void Execute() override {
    IDataBase* db = DataBase();
    const UID uid = GetItemList()->At(0);
    InterfacePtr<ISpread> spread(db, uid, UseDefaultIID());
    InterfacePtr<IHierarchy> node(db, uid, UseDefaultIID());
    InterfacePtr<IIntData> index(this, UseDefaultIID());
    const int32 at = index->GetInt(), pages = spread->GetNumPages();
    const PMReal edge = at < pages ? spread->GetPageBounds(at).left : spread->GetSpreadBounds().right;
    for (int32 c = 0; node && c < node->GetChildCount(); ++c) {
      const UID item = node->GetChildUID(c);
      InterfacePtr<IGeometry> geometry(db, item, UseDefaultIID());
      if (!geometry) continue;
      const PMRect bounds = geometry->GetBounds();
      if ((bounds.left + bounds.right) / 2 >= edge) LayoutEditing::MoveBy(db, item, {ISpread::kPageWidth, 0});
    }
    spread->SetLayout(spread->GetOrigin(), pages + 1);
    LayoutEditing::ArrangeSpreads(db, LayoutEditing::ListOf(db, uid));
  }

  PMString* CreateName() override { return new PMString("Insert Page"); }
};

}  // namespace

ImplementationFactory layout_commands::InsertPageCmdFactory() { return MakeFactory<InsertPageCmd>(kInsertPageCmdImpl); }
