// kMovePageItemsCmdBoss (0x2C03): moves page items by an offset.
// Item list: page items (distinct, at any depth); an item below another listed
// item moves with it only. IID_IPOINTDATA: the offset. A top-level item whose
// centre then lies on another spread of the same list (spreads, or master
// spreads) goes to that spread as its topmost item; over the pasteboard
// outside every spread it stays on its spread.
//
// The items are moved and placed before observers hear kBeforeDoMessage, so
// that they see on which spread each item lands while they can still cancel;
// a cancel takes the whole move back. Afterwards the item list is unchanged.
#include <set>

#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IPointData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IGeometry.h"
#include "host/layout/ISpread.h"
#include "host/layout/ISpreadList.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/commands/CheckedItems.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

// The spread of `list` whose pages hold `point`, or kInvalidUID.
UID SpreadAt(IDataBase* db, PMIID list, PMPoint point) {
  InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, list);
  for (int32 i = 0; spreads && i < spreads->GetSpreadCount(); ++i) {
    InterfacePtr<ISpread> spread(db, spreads->GetNthSpreadUID(i), UseDefaultIID());
    if (spread && spread->GetSpreadBounds().Contains(point)) return spreads->GetNthSpreadUID(i);
  }
  return kInvalidUID;
}

class MovePageItemsCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    InterfacePtr<IPointData> offset(this, UseDefaultIID());
    return offset && layout_commands::AreDistinctPageItems(*GetItemList());
  }

  void Prepare() override {
    IDataBase* db = DataBase();
    InterfacePtr<IPointData> offset(this, UseDefaultIID());
    const std::set<UID> listed(GetItemList()->UIDs().begin(), GetItemList()->UIDs().end());
    for (UID item : GetItemList()->UIDs()) {
      if (LayoutEditing::IsBelowAny(db, item, listed)) continue;
      LayoutEditing::MoveBy(db, item, offset->GetPoint());
      UID spread = LayoutEditing::ParentOf(db, item);
      PMIID list = LayoutEditing::ListOf(db, spread);
      InterfacePtr<IGeometry> geometry(db, item, UseDefaultIID());
      if (list == kInvalidInterfaceID || !geometry) continue;
      UID landing = SpreadAt(db, list, geometry->GetBounds().Center());
      if (landing != kInvalidUID && landing != spread) LayoutEditing::Reparent(db, item, landing);
    }
  }

  PMString* CreateName() override { return new PMString("Move"); }
};

}  // namespace

ImplementationFactory layout_commands::MovePageItemsCmdFactory() {
  return MakeFactory<MovePageItemsCmd>(kMovePageItemsCmdImpl);
}
