// kSetItemPaintCmdBoss (0x2DF0): gives page items a fill, a stroke or both.
// Item list: page items (distinct); a group stands for every page item below
// it. IID_IITEMPAINT: the paint to give; IID_IINTDATA: which of it, the fill
// (IItemPaint::kFillPart), the stroke (kStrokePart) or both. The items that
// have no paint (buttons) keep their look. Named "Set Fill", "Set Stroke" or
// "Set Fill and Stroke".
//
// Refused before anyone is told: an item list with an entry that is not a
// page item of the document or names one twice, no part or an unknown one,
// items none of which (nor anything below them) has a paint. Afterwards the
// item list is unchanged.
#include <vector>

#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IIntData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IItemPaint.h"
#include "host/layout/ItemsBelow.h"
#include "host/layout/commands/CheckedItems.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

class SetItemPaintCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    InterfacePtr<IItemPaint> paint(this, UseDefaultIID());
    const int32 parts = Parts();
    if (!paint || parts == 0 || (parts & ~(IItemPaint::kFillPart | IItemPaint::kStrokePart)) != 0) return false;
    if (!layout_commands::AreDistinctPageItems(*GetItemList())) return false;
    return !Painted().empty();
  }

  void Execute() override {
    InterfacePtr<IItemPaint> paint(this, UseDefaultIID());
    const int32 parts = Parts();
    for (UID uid : Painted()) {
      InterfacePtr<IItemPaint> item(DataBase(), uid, UseDefaultIID());
      if ((parts & IItemPaint::kFillPart) && item->GetFill() != paint->GetFill()) item->SetFill(paint->GetFill());
      if ((parts & IItemPaint::kStrokePart) && item->GetStroke() != paint->GetStroke())
        item->SetStroke(paint->GetStroke());
    }
  }

  PMString* CreateName() override {
    switch (Parts()) {
      case IItemPaint::kFillPart:
        return new PMString("Set Fill");
      case IItemPaint::kStrokePart:
        return new PMString("Set Stroke");
      default:
        return new PMString("Set Fill and Stroke");
    }
  }

 private:
  int32 Parts() {
    InterfacePtr<IIntData> parts(this, UseDefaultIID());
    return parts ? parts->GetInt() : 0;
  }

  // The items of the list and every page item below them that have a paint,
  // each once.
  std::vector<UID> Painted() {
    IDataBase* db = DataBase();
    std::vector<UID> painted;
    ItemsBelow::ForEach(db, GetItemList()->UIDs(), [&](UID uid) {
      if (InterfacePtr<IItemPaint>(db, uid, UseDefaultIID())) painted.push_back(uid);
      return true;
    });
    return painted;
  }
};

}  // namespace

ImplementationFactory layout_commands::SetItemPaintCmdFactory() {
  return MakeFactory<SetItemPaintCmd>(kSetItemPaintCmdImpl);
}
