// kDuplicatePageItemsCmdBoss (0x2DC3): copies page items with everything
// below them. Item list: page items (distinct, at any depth); an item below
// another listed item is copied with it only. IID_IPOINTDATA: the offset of
// the copies from the originals ((0, 0) until set; a caller that drops the
// copies somewhere passes the drop point less the originals' place). Each
// copy goes on top of its original's parent (the same spread or group) and
// on the original's layer.
//
// Afterwards the item list is the copies of the listed items, in list order
// (the caller selects them), and IID_ICOPIEDORIGINALSDATA / IID_ICOPIESDATA
// name every page item copied, at every depth, with its copy; observers read
// them when told kAfterDoMessage.
#include <set>

#include "host/command/ErrorUtils.h"
#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IPointData.h"
#include "host/db/IDataBase.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/PageItemTree.h"
#include "host/layout/commands/CheckedItems.h"
#include "host/layout/commands/CopiedItemsData.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

class DuplicatePageItemsCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    InterfacePtr<IPointData> offset(this, UseDefaultIID());
    return offset && layout_commands::AreDistinctPageItems(*GetItemList());
  }

  void Execute() override {
    IDataBase* db = DataBase();
    InterfacePtr<IPointData> offset(this, UseDefaultIID());
    const std::set<UID> listed(GetItemList()->UIDs().begin(), GetItemList()->UIDs().end());
    const auto sameLayer = [](UID layer) { return layer; };
    CopiedItems copied;
    UIDList copies(db);
    for (UID item : GetItemList()->UIDs()) {
      if (LayoutEditing::IsBelowAny(db, item, listed)) continue;
      std::optional<PageItemTree> tree = PageItemTrees::Capture(db, item);
      UID copy = tree ? PageItemTrees::Place(db, *tree, LayoutEditing::ParentOf(db, item), offset->GetPoint(),
                                             sameLayer, &copied)
                      : kInvalidUID;
      if (copy == kInvalidUID) {
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return;
      }
      copies.Append(copy);
    }
    layout_commands::PublishCopies(this, db, db, copied);
    SetItemList(copies);
  }

  PMString* CreateName() override { return new PMString("Duplicate"); }
};

}  // namespace

ImplementationFactory layout_commands::DuplicatePageItemsCmdFactory() {
  return MakeFactory<DuplicatePageItemsCmd>(kDuplicatePageItemsCmdImpl);
}
