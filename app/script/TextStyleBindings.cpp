// The text style section: the colour and font of text frames' text through
// the host's set-text-style command ("Text Colour", "Font"), and what a frame
// has. A colour is written "#rrggbb"; null gives the frame the drawing's
// dark grey again (what every frame starts with). A font is an object
// {family, bold, italic}: "sans" (what every frame starts with), "serif" or
// "mono", and two booleans.
#include <optional>
#include <string>
#include <vector>

#include "app/script/Binding.h"
#include "app/script/Bindings.h"
#include "app/script/ColourText.h"
#include "app/script/Commands.h"
#include "app/script/PageItemLists.h"
#include "app/script/Views.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IIntData.h"
#include "host/layout/ITextFrame.h"
#include "host/layout/ITextStyle.h"
#include "host/layout/ItemsBelow.h"

namespace script {

namespace {

using Colour = ITextStyle::Colour;
using Family = FontFace::Family;

constexpr struct {
  Family family;
  const char* name;
} kFamilies[] = {{Family::kSans, "sans"}, {Family::kSerif, "serif"}, {Family::kMono, "mono"}};

Colour ArgTextColour(duk_context* ctx, duk_idx_t index, const char* call) {
  if (duk_is_null(ctx, index)) return Colour{};
  const std::string what = std::string(call) + ": the colour";
  const std::string text = IsMissing(ctx, index) ? std::string() : ArgString(ctx, index, what.c_str());
  const std::optional<RGBBytes> rgb = ParseColour(text);
  if (!rgb) throw ScriptError(std::string(call) + ": the colour must be \"#rrggbb\" or null, not \"" + text + "\"");
  return Colour::Of(rgb->red, rgb->green, rgb->blue);
}

// The text frames among and below the items get the colour; the others keep
// their look.
duk_ret_t SetTextColor(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  UIDList items = ArgItems(ctx, 0, db, "setTextColor");
  const Colour colour = ArgTextColour(ctx, 1, "setTextColor");
  if (ItemsBelow::TextFrames(db, items.UIDs()).empty())
    throw ScriptError("setTextColor: none of the items is or holds a text frame");
  InterfacePtr<ICommand> command = NewCommand(kSetTextStyleCmdBoss, "setTextColor");
  InterfacePtr<ITextStyle> data(command, UseDefaultIID());
  InterfacePtr<IIntData> which(command, UseDefaultIID());
  if (!data || !which) throw ScriptError("setTextColor: the host's command takes no colour");
  data->SetColour(colour);
  which->Set(ITextStyle::kColourPart);
  command->SetItemList(items);
  Process(command, "setTextColor");
  return 0;
}

// The font fields given (at least one) and the parts of the set-text-style
// command they set.
int32 ArgFont(duk_context* ctx, duk_idx_t index, FontFace* font) {
  if (IsMissing(ctx, index) || !duk_is_object(ctx, index) || duk_is_array(ctx, index) || duk_is_function(ctx, index))
    throw ScriptError("setFont: the font must be an object {family, bold, italic}");
  int32 parts = 0;
  if (HasOption(ctx, index, "family")) {
    duk_get_prop_string(ctx, index, "family");
    const std::string name = ArgString(ctx, -1, "setFont: family");
    duk_pop(ctx);
    bool known = false;
    for (const auto& f : kFamilies) {
      if (name != f.name) continue;
      font->family = f.family;
      known = true;
    }
    if (!known) throw ScriptError("setFont: the family must be \"sans\", \"serif\" or \"mono\", not \"" + name + "\"");
    parts |= ITextStyle::kFamilyPart;
  }
  const struct {
    const char* name;
    bool FontFace::*field;
    int32 part;
  } kFlags[] = {{"bold", &FontFace::bold, ITextStyle::kBoldPart}, {"italic", &FontFace::italic, ITextStyle::kItalicPart}};
  for (const auto& flag : kFlags) {
    if (!HasOption(ctx, index, flag.name)) continue;
    duk_get_prop_string(ctx, index, flag.name);
    font->*flag.field = ArgBool(ctx, -1, (std::string("setFont: ") + flag.name).c_str());
    duk_pop(ctx);
    parts |= flag.part;
  }
  if (parts == 0) throw ScriptError("setFont: the font names none of family, bold and italic");
  return parts;
}

// The text frames among and below the items take the fields given; each
// keeps the rest of its font.
duk_ret_t SetFont(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  UIDList items = ArgItems(ctx, 0, db, "setFont");
  FontFace font;
  const int32 parts = ArgFont(ctx, 1, &font);
  if (ItemsBelow::TextFrames(db, items.UIDs()).empty())
    throw ScriptError("setFont: none of the items is or holds a text frame");
  InterfacePtr<ICommand> command = NewCommand(kSetTextStyleCmdBoss, "setFont");
  InterfacePtr<ITextStyle> data(command, UseDefaultIID());
  InterfacePtr<IIntData> which(command, UseDefaultIID());
  if (!data || !which) throw ScriptError("setFont: the host's command takes no font");
  data->SetFont(font);
  which->Set(parts);
  command->SetItemList(items);
  Process(command, "setFont");
  return 0;
}

// Whether `item` is a text frame.
bool IsTextFrame(IDataBase* db, UID item) { return ItemsBelow::TextFrames(db, {item}) == std::vector<UID>{item}; }

// A text frame's text colour, null while it is the dark grey; undefined for
// other items.
duk_ret_t ItemTextColor(duk_context* ctx) {
  ViewRef item = ThisView(ctx, ViewKind::kPageItem);
  InterfacePtr<ITextFrame> frame(item.db, item.uid, UseDefaultIID());
  if (!frame || !IsTextFrame(item.db, item.uid)) return 0;
  const Colour colour = frame->GetTextColour();
  if (!colour.own)
    duk_push_null(ctx);
  else
    PushText(ctx, ColourText({colour.red, colour.green, colour.blue}));
  return 1;
}

// A text frame's font, {family, bold, italic}; undefined for other items.
duk_ret_t ItemFont(duk_context* ctx) {
  ViewRef item = ThisView(ctx, ViewKind::kPageItem);
  InterfacePtr<ITextFrame> frame(item.db, item.uid, UseDefaultIID());
  if (!frame || !IsTextFrame(item.db, item.uid)) return 0;
  const FontFace font = frame->GetFont();
  duk_idx_t object = duk_push_object(ctx);
  for (const auto& f : kFamilies)
    if (f.family == font.family) PushText(ctx, f.name);
  duk_put_prop_string(ctx, object, "family");
  duk_push_boolean(ctx, font.bold);
  duk_put_prop_string(ctx, object, "bold");
  duk_push_boolean(ctx, font.italic);
  duk_put_prop_string(ctx, object, "italic");
  return 1;
}

}  // namespace

void InstallTextStyleBindings(duk_context* ctx) {
  DefineMethods(ctx, Target::kDocument,
                {{"setTextColor", Guarded<SetTextColor>, 2}, {"setFont", Guarded<SetFont>, 2}});
  DefineProperties(ctx, Target::kPageItem,
                   {{"textColor", Guarded<ItemTextColor>, nullptr}, {"font", Guarded<ItemFont>, nullptr}});
}

}  // namespace script
