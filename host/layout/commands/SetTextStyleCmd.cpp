// kSetTextStyleCmdBoss (0x2DF3): gives text frames another text colour or
// font. Item list: page items (distinct); a group stands for every page item
// below it. IID_ITEXTSTYLE: the style to give; IID_IINTDATA: which of it,
// any of ITextStyle::kColourPart, kFamilyPart, kBoldPart and kItalicPart
// (each frame keeps the rest of its font). The items that are not text
// frames keep their look. Named "Text Colour" when it gives the colour
// alone, else "Font".
//
// Refused before anyone is told: an item list with an entry that is not a
// page item of the document or names one twice, no part or an unknown one,
// items among and below which there is no text frame. Afterwards the item
// list is unchanged.
#include <vector>

#include "host/command/HostCommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IIntData.h"
#include "host/db/IDataBase.h"
#include "host/layout/ITextFrame.h"
#include "host/layout/ITextStyle.h"
#include "host/layout/ItemsBelow.h"
#include "host/layout/commands/CheckedItems.h"
#include "host/layout/commands/HostLayoutCommandFactories.h"

namespace {

class SetTextStyleCmd final : public HostCommand {
 public:
  using HostCommand::HostCommand;

 protected:
  bool CheckInput() override {
    InterfacePtr<ITextStyle> style(this, UseDefaultIID());
    const int32 parts = Parts();
    if (!style || parts == 0 || (parts & ~(ITextStyle::kColourPart | ITextStyle::kFontParts)) != 0) return false;
    return layout_commands::AreDistinctPageItems(*GetItemList()) && !Frames().empty();
  }

  void Execute() override {
    InterfacePtr<ITextStyle> style(this, UseDefaultIID());
    const int32 parts = Parts();
    const FontFace given = style->GetFont();
    for (UID uid : Frames()) {
      InterfacePtr<ITextFrame> frame(DataBase(), uid, UseDefaultIID());
      if ((parts & ITextStyle::kColourPart) && frame->GetTextColour() != style->GetColour())
        frame->SetTextColour(style->GetColour());
      FontFace font = frame->GetFont();
      if (parts & ITextStyle::kFamilyPart) font.family = given.family;
      if (parts & ITextStyle::kBoldPart) font.bold = given.bold;
      if (parts & ITextStyle::kItalicPart) font.italic = given.italic;
      if (font != frame->GetFont()) frame->SetFont(font);
    }
  }

  PMString* CreateName() override {
    return new PMString(Parts() == ITextStyle::kColourPart ? "Text Colour" : "Font");
  }

 private:
  int32 Parts() {
    InterfacePtr<IIntData> parts(this, UseDefaultIID());
    return parts ? parts->GetInt() : 0;
  }

  // The text frames of the list and below it, each once.
  std::vector<UID> Frames() { return ItemsBelow::TextFrames(DataBase(), GetItemList()->UIDs()); }
};

}  // namespace

ImplementationFactory layout_commands::SetTextStyleCmdFactory() {
  return MakeFactory<SetTextStyleCmd>(kSetTextStyleCmdImpl);
}
