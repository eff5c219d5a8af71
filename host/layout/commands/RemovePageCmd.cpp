// kRemovePageCmdBoss (0x2DCE): takes a page out of a spread, or a master
// spread, at a page index; the page items right of it (the top-level items
// whose centre lies at or right of the page's right edge, on the pasteboard
// past the spread's end too) move one page to the left, into its place, and
// the spreads after it in its list move along with their page items, so that
// they still lie side by side. Item list: one spread of the spread list or
// the master spread list. IID_IINTDATA: the index of the page taken away.
//
// Refused before anyone is told: anything else in the item list, an index
// out of range, a spread of one page, and a page that holds page items (a
// top-level item whose centre lies over the page's width, on it or on the
// pasteboard above or below it): those are moved or deleted first.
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

class RemovePageCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    InterfacePtr<IIntData> index(this, UseDefaultIID());
    if (!index || GetItemList()->Length() != 1) return false;
    const UID uid = GetItemList()->At(0);
    InterfacePtr<ISpread> spread(DataBase(), uid, UseDefaultIID());
    if (!spread || LayoutEditing::ListOf(DataBase(), uid) == kInvalidInterfaceID) return false;
    const int32 at = index->GetInt();
    if (spread->GetNumPages() < 2 || at < 0 || at >= spread->GetNumPages()) return false;
    return LayoutEditing::ItemsOverPage(DataBase(), uid, at).empty();
  }

  void Execute() override {
    IDataBase* db = DataBase();
    const UID uid = GetItemList()->At(0);
    InterfacePtr<ISpread> spread(db, uid, UseDefaultIID());
    InterfacePtr<IIntData> index(this, UseDefaultIID());
    const PMReal edge = spread->GetPageBounds(index->GetInt()).right;
    InterfacePtr<IHierarchy> node(db, uid, UseDefaultIID());
    for (int32 c = 0; node && c < node->GetChildCount(); ++c) {
      const UID item = node->GetChildUID(c);
      InterfacePtr<IGeometry> geometry(db, item, UseDefaultIID());
      if (geometry && (geometry->GetBounds().left + geometry->GetBounds().right) / 2 >= edge)
        LayoutEditing::MoveBy(db, item, {-ISpread::kPageWidth, 0});
    }
    spread->SetLayout(spread->GetOrigin(), spread->GetNumPages() - 1);
    LayoutEditing::ArrangeSpreads(db, LayoutEditing::ListOf(db, uid));
  }

  PMString* CreateName() override { return new PMString("Remove Page"); }
};

}  // namespace

ImplementationFactory layout_commands::RemovePageCmdFactory() { return MakeFactory<RemovePageCmd>(kRemovePageCmdImpl); }
