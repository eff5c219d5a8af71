// kResizePageItemsCmdBoss (0x2DC1): moves and scales page items into new
// bounds. Item list: page items (distinct, at any depth); an item below
// another listed item goes with it only. IID_IRECTDATA: the new bounds of the
// items' combined bounds (the union of the bounds of the items that are not
// below another listed one). Each such item is mapped by the one
// transformation that takes the combined bounds onto the new bounds (a
// group's members with it), so a single item gets exactly the new bounds. An
// edge of zero extent (a horizontal or vertical line) keeps its extent and
// moves with the new bounds' left or top edge.
//
// Refused before anyone is told: new bounds that are not finite, that are
// flipped (right left of left, bottom above top) or that collapse an extent
// the items have; items that are not page items. The items stay on their
// spreads. Afterwards the item list is unchanged.
#include <cmath>
#include <set>

#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IRectData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IGeometry.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/commands/CheckedItems.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

PMReal Map(PMReal v, PMReal from0, PMReal from1, PMReal to0, PMReal to1) {
  return from1 == from0 ? to0 + (v - from0) : to0 + (v - from0) * (to1 - to0) / (from1 - from0);
}

class ResizePageItemsCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    InterfacePtr<IRectData> target(this, UseDefaultIID());
    if (!target || !layout_commands::AreDistinctPageItems(*GetItemList())) return false;
    const PMRect& to = target->GetRect();
    for (PMReal edge : {to.left, to.top, to.right, to.bottom})
      if (!std::isfinite(edge)) return false;
    if (to.right < to.left || to.bottom < to.top) return false;
    const PMRect from = CombinedBounds();
    return (from.Width() == 0 || to.Width() > 0) && (from.Height() == 0 || to.Height() > 0);
  }

  void Execute() override {
    IDataBase* db = DataBase();
    InterfacePtr<IRectData> target(this, UseDefaultIID());
    const PMRect from = CombinedBounds();
    const PMRect to = target->GetRect();
    for (UID item : Outermost()) {
      InterfacePtr<IGeometry> geometry(db, item, UseDefaultIID());
      if (!geometry) continue;
      const PMRect r = geometry->GetBounds();
      geometry->SetBounds({Map(r.left, from.left, from.right, to.left, to.right),
                           Map(r.top, from.top, from.bottom, to.top, to.bottom),
                           Map(r.right, from.left, from.right, to.left, to.right),
                           Map(r.bottom, from.top, from.bottom, to.top, to.bottom)});
    }
  }

  PMString* CreateName() override { return new PMString("Resize"); }

 private:
  // The listed items that are not below another listed item, in list order.
  std::vector<UID> Outermost() const {
    IDataBase* db = DataBase();
    const std::set<UID> listed(GetItemList()->UIDs().begin(), GetItemList()->UIDs().end());
    std::vector<UID> outermost;
    for (UID item : GetItemList()->UIDs())
      if (!LayoutEditing::IsBelowAny(db, item, listed)) outermost.push_back(item);
    return outermost;
  }

  PMRect CombinedBounds() const {
    IDataBase* db = DataBase();
    PMRect bounds;
    bool first = true;
    for (UID item : Outermost()) {
      InterfacePtr<IGeometry> geometry(db, item, UseDefaultIID());
      if (!geometry) continue;
      bounds = first ? geometry->GetBounds() : bounds.Union(geometry->GetBounds());
      first = false;
    }
    return bounds;
  }
};

}  // namespace

ImplementationFactory layout_commands::ResizePageItemsCmdFactory() {
  return MakeFactory<ResizePageItemsCmd>(kResizePageItemsCmdImpl);
}
