// kSetPageSizeCmdBoss (0x2DF1): gives every page of a document another size.
// Item list: any object of the document. IID_IPOINTDATA: the new width (x)
// and height (y), each from IPageSize::kSmallest to kLargest points. Each
// top-level page item keeps its place relative to the top left corner of
// its page (the one its centre lies on, else the nearest), so items move
// with their pages as these grow or shrink; the spreads (and the master
// spreads, in their row above) are laid side by side again. Named "Page
// Size".
//
// Refused before anyone is told: sizes out of range, the size the document
// has. Afterwards the item list is unchanged.
#include <vector>

#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IPointData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/IPageSize.h"
#include "host/layout/ISpreadList.h"
#include "host/layout/LayoutBuilder.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

bool InRange(PMReal size) { return size >= IPageSize::kSmallest && size <= IPageSize::kLargest; }

class SetPageSizeCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    InterfacePtr<IPointData> size(this, UseDefaultIID());
    InterfacePtr<IPageSize> now(DataBase(), kDocumentRootUID, UseDefaultIID());
    if (!size || !now || GetItemList()->IsEmpty()) return false;
    const PMPoint wanted = size->GetPoint();
    return InRange(wanted.x) && InRange(wanted.y) && (wanted.x != now->GetWidth() || wanted.y != now->GetHeight());
  }

  void Execute() override {
    IDataBase* db = DataBase();
    InterfacePtr<IPointData> size(this, UseDefaultIID());
    InterfacePtr<IPageSize> page(db, kDocumentRootUID, UseDefaultIID());
    const PMPoint wanted = size->GetPoint();
    const PMReal widthChange = wanted.x - page->GetWidth();
    // Each item's page, while the pages still have their old size.
    struct Placed {
      UID item;
      int32 page;
    };
    std::vector<std::pair<UID, std::vector<Placed>>> spreads;
    for (PMIID list : {IID_ISPREADLIST, IID_IMASTERSPREADLIST}) {
      InterfacePtr<ISpreadList> listed(db, kDocumentRootUID, list);
      for (int32 i = 0; listed && i < listed->GetSpreadCount(); ++i) {
        const UID uid = listed->GetNthSpreadUID(i);
        InterfacePtr<ISpread> spread(db, uid, UseDefaultIID());
        InterfacePtr<IHierarchy> node(db, uid, UseDefaultIID());
        if (!spread || !node) continue;
        std::vector<Placed> items;
        for (int32 c = 0; c < node->GetChildCount(); ++c) {
          InterfacePtr<IGeometry> geometry(db, node->GetChildUID(c), UseDefaultIID());
          if (geometry) items.push_back({node->GetChildUID(c), spread->GetPageIndexFor(geometry->GetBounds())});
        }
        spreads.emplace_back(uid, std::move(items));
      }
    }
    page->SetSize(wanted.x, wanted.y);
    // The master spreads' row moves up or down as their pages' height changes.
    const PMReal masterTop = LayoutBuilder::MasterRowTop(wanted.y);
    for (const auto& [uid, items] : spreads) {
      InterfacePtr<ISpread> spread(db, uid, UseDefaultIID());
      const PMPoint origin = spread->GetOrigin();
      const PMReal down = LayoutEditing::ListOf(db, uid) == IID_IMASTERSPREADLIST ? masterTop - origin.y : 0;
      if (down != 0) spread->SetLayout({origin.x, masterTop}, spread->GetNumPages());
      for (const Placed& placed : items) {
        const PMPoint offset{placed.page * widthChange, down};
        if (offset.x != 0 || offset.y != 0) LayoutEditing::MoveBy(db, placed.item, offset);
      }
    }
    LayoutEditing::ArrangeSpreads(db, IID_ISPREADLIST);
    LayoutEditing::ArrangeSpreads(db, IID_IMASTERSPREADLIST);
  }

  PMString* CreateName() override { return new PMString("Page Size"); }
};

}  // namespace

ImplementationFactory layout_commands::SetPageSizeCmdFactory() {
  return MakeFactory<SetPageSizeCmd>(kSetPageSizeCmdImpl);
}
