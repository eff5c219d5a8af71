// kSetTextSizeCmdBoss (0x2DF2): gives text frames another text size. Item
// list: page items (distinct); a group stands for every page item below it.
// IID_IINTDATA: the size in tenths of a point, from
// ITextFrame::kSmallestTextSize to kLargestTextSize. The items that are not
// text frames keep their look. Named "Text Size".
//
// Refused before anyone is told: an item list with an entry that is not a
// page item of the document or names one twice, a size out of range, items
// among and below which there is no text frame. Afterwards the item list is
// unchanged.
#include <vector>

#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IIntData.h"
#include "host/db/IDataBase.h"
#include "host/layout/ITextFrame.h"
#include "host/layout/ItemsBelow.h"
#include "host/layout/commands/CheckedItems.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

class SetTextSizeCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    const PMReal size = Size();
    if (!(size >= ITextFrame::kSmallestTextSize && size <= ITextFrame::kLargestTextSize)) return false;
    return layout_commands::AreDistinctPageItems(*GetItemList()) && !Frames().empty();
  }

  void Execute() override {
    const PMReal size = Size();
    for (UID uid : Frames()) {
      InterfacePtr<ITextFrame> frame(DataBase(), uid, UseDefaultIID());
      if (frame->GetTextSize() != size) frame->SetTextSize(size);
    }
  }

  PMString* CreateName() override { return new PMString("Text Size"); }

 private:
  PMReal Size() {
    InterfacePtr<IIntData> size(this, UseDefaultIID());
    return size ? size->GetInt() / 10.0 : 0;
  }

  // The text frames of the list and below it, each once.
  std::vector<UID> Frames() { return ItemsBelow::TextFrames(DataBase(), GetItemList()->UIDs()); }
};

}  // namespace

ImplementationFactory layout_commands::SetTextSizeCmdFactory() {
  return MakeFactory<SetTextSizeCmd>(kSetTextSizeCmdImpl);
}
