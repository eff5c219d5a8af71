// kEditTextCmdBoss (0x2DC2): gives a text frame a new text. Item list: one
// text frame (a page item whose frame type is kTextFrame; anything else,
// a text frame whose story can't be reached included, is refused before
// anyone is told). IID_ISTRINGDATA: the new text, UTF-8 (bytes that are not
// UTF-8 become U+FFFD). Afterwards the item list is unchanged.
#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IFrameType.h"
#include "host/layout/ITextFrame.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

class EditTextCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    InterfacePtr<IStringData> text(this, UseDefaultIID());
    if (!text || GetItemList()->Length() != 1) return false;
    IDataBase* db = DataBase();
    const UID item = GetItemList()->At(0);
    InterfacePtr<IFrameType> type(db, item, UseDefaultIID());
    InterfacePtr<ITextFrame> frame(db, item, UseDefaultIID());
    return LayoutEditing::IsPageItem(db, item) && type && frame && type->GetFrameTypeCode() == IFrameType::kTextFrame;
  }

  void Execute() override {
    IDataBase* db = DataBase();
    const UID item = GetItemList()->At(0);
    InterfacePtr<IStringData> text(this, UseDefaultIID());
    InterfacePtr<ITextFrame> frame(db, item, UseDefaultIID());
    frame->SetText(text->GetString().GetUTF8());
  }

  PMString* CreateName() override { return new PMString("Edit Text"); }
};

}  // namespace

ImplementationFactory layout_commands::EditTextCmdFactory() { return MakeFactory<EditTextCmd>(kEditTextCmdImpl); }
