// kMoveToSpreadCmdBoss (0x50A): moves page items to another spread.
// Item list: top-level page items (children of a spread), distinct.
// IID_ITARGETSPREADDATA (a UIDRef): the destination spread or master spread of
// the same document. Each item keeps its position relative to its page: it
// goes to the page of the same index on the destination (its last page when
// it has fewer) and becomes the topmost item there. Items already on the
// destination stay as they are. Afterwards the item list is unchanged.
#include <algorithm>

#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IUIDRefData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IGeometry.h"
#include "host/layout/ISpread.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/commands/CheckedItems.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

PMPoint PageOrigin(const ISpread* spread, int32 page) {
  PMRect bounds = spread->GetPageBounds(page);
  return bounds.IsEmpty() ? spread->GetOrigin() : PMPoint{bounds.left, bounds.top};
}

class MoveToSpreadCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    IDataBase* db = DataBase();
    InterfacePtr<IUIDRefData> target(this, IID_ITARGETSPREADDATA);
    if (!target || target->GetDataBase() != db || !LayoutEditing::IsSpread(db, target->GetUID())) return false;
    if (!layout_commands::AreDistinctPageItems(*GetItemList())) return false;
    for (UID uid : GetItemList()->UIDs())
      if (!LayoutEditing::IsSpread(db, LayoutEditing::ParentOf(db, uid))) return false;
    return true;
  }

  void Execute() override {
    IDataBase* db = DataBase();
    InterfacePtr<IUIDRefData> target(this, IID_ITARGETSPREADDATA);
    UID destination = target->GetUID();
    InterfacePtr<ISpread> to(db, destination, UseDefaultIID());
    for (UID item : GetItemList()->UIDs()) {
      UID source = LayoutEditing::ParentOf(db, item);
      InterfacePtr<ISpread> from(db, source, UseDefaultIID());
      InterfacePtr<IGeometry> geometry(db, item, UseDefaultIID());
      if (source == destination || !from || !to || !geometry) continue;
      int32 page = std::max(from->GetPageIndexFor(geometry->GetBounds()), 0);
      PMPoint a = PageOrigin(from, page);
      PMPoint b = PageOrigin(to, std::min(page, std::max(to->GetNumPages() - 1, 0)));
      LayoutEditing::MoveBy(db, item, {b.x - a.x, b.y - a.y});
      LayoutEditing::Reparent(db, item, destination);
    }
  }

  PMString* CreateName() override { return new PMString("Move to Spread"); }
};

}  // namespace

ImplementationFactory layout_commands::MoveToSpreadCmdFactory() {
  return MakeFactory<MoveToSpreadCmd>(kMoveToSpreadCmdImpl);
}
