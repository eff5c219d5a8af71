/*
 * Reads and changes the text style of the frames among and inside a list of items. Both ways start
 * by narrowing the items with TextFramesIn; reading then asks each frame, while SetColour and
 * SetFont go through SetStyle, which processes one command for all the frames.
 */
#include "app/studio/TextStyles.h"

#include "host/command/CmdUtils.h"
#include "host/command/ICommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IIntData.h"
#include "host/db/IDataBase.h"
#include "host/layout/ITextFrame.h"
#include "host/layout/ItemsBelow.h"

UIDList TextStyles::TextFramesIn(const UIDList& items) {
  IDataBase* db = items.GetDataBase();
  UIDList frames(db);
  for (UID frame : ItemsBelow::TextFrames(db, items.UIDs())) frames.Append(frame);
  return frames;
}

std::optional<TextStyles::Colour> TextStyles::SharedColour(const UIDList& items) {
  const UIDList frames = TextFramesIn(items);
  std::optional<Colour> shared;
  for (UID frame : frames.UIDs()) {
    const Colour each = InterfacePtr<ITextFrame>(frames.GetDataBase(), frame, UseDefaultIID())->GetTextColour();
    // The first frame only fills shared; with red, red, blue the third frame ends the search.
    if (shared && *shared != each) return std::nullopt;
    shared = each;
  }
  // Still empty when there was no text frame, the same answer as for mixed colours.
  return shared;
}

namespace {
ErrorCode SetStyle(const UIDList& items, TextStyles::Colour colour, FontFace font, int32 parts) {
  const UIDList frames = TextStyles::TextFramesIn(items);
  if (frames.IsEmpty()) return kFailure;
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetTextStyleCmdBoss));
  InterfacePtr<ITextStyle> data(command, UseDefaultIID());
  InterfacePtr<IIntData> which(command, UseDefaultIID());
  if (!command || !data || !which) return kFailure;
  data->SetColour(colour);
  data->SetFont(font);
  // Either the colour or the font set above is a default-made filler, so parts must name only what
  // the caller chose.
  which->Set(parts);
  command->SetItemList(frames);
  return CmdUtils::ProcessCommand(command);
}
}  // namespace

ErrorCode TextStyles::SetColour(const UIDList& items, Colour colour) {
  return SetStyle(items, colour, {}, ITextStyle::kColourPart);
}

std::vector<FontFace> TextStyles::Fonts(const UIDList& items) {
  const UIDList frames = TextFramesIn(items);
  std::vector<FontFace> fonts;
  for (UID frame : frames.UIDs())
    fonts.push_back(InterfacePtr<ITextFrame>(frames.GetDataBase(), frame, UseDefaultIID())->GetFont());
  return fonts;
}

ErrorCode TextStyles::SetFont(const UIDList& items, FontFace font, int32 parts) {
  return SetStyle(items, {}, font, parts);
}
