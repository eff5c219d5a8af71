// The paint section: page items' fills and strokes through the host's
// set-paint command ("Set Fill", "Set Stroke"), and what an item has. A
// colour is written "#rrggbb"; "none" paints nothing; null gives the item
// its layer's look again (what every item starts with).
#include <optional>
#include <string>

#include "app/script/Binding.h"
#include "app/script/Bindings.h"
#include "app/script/ColourText.h"
#include "app/script/Commands.h"
#include "app/script/PageItemLists.h"
#include "app/script/Views.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IIntData.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/IItemPaint.h"

namespace script {

namespace {

using Paint = IItemPaint::Paint;

Paint ArgPaint(duk_context* ctx, duk_idx_t index, const char* call) {
  if (duk_is_null(ctx, index)) return Paint{};
  const std::string what = std::string(call) + ": the colour";
  const std::string text = IsMissing(ctx, index) ? std::string() : ArgString(ctx, index, what.c_str());
  if (text == "none") return Paint::None();
  const std::optional<RGBBytes> rgb = ParseColour(text);
  if (!rgb)
    throw ScriptError(std::string(call) + ": the colour must be \"#rrggbb\", \"none\" or null, not \"" + text + "\"");
  return Paint::Colour(rgb->red, rgb->green, rgb->blue);
}

void PushPaint(duk_context* ctx, Paint paint) {
  if (paint.kind == Paint::Kind::kLayer) {
    duk_push_null(ctx);
    return;
  }
  if (paint.kind == Paint::Kind::kNone) {
    PushText(ctx, "none");
    return;
  }
  PushText(ctx, ColourText({paint.red, paint.green, paint.blue}));
}

// Whether `item` or a page item below it has a paint.
bool HoldsPaint(IDataBase* db, UID item, int depth = 0) {
  if (InterfacePtr<IItemPaint>(db, item, UseDefaultIID())) return true;
  InterfacePtr<IHierarchy> node(db, item, UseDefaultIID());
  for (int32 i = 0; node && depth < 1000 && i < node->GetChildCount(); ++i)
    if (HoldsPaint(db, node->GetChildUID(i), depth + 1)) return true;
  return false;
}

duk_ret_t SetPaint(duk_context* ctx, int32 part, const char* call) {
  IDataBase* db = ThisDocument(ctx);
  UIDList items = ArgItems(ctx, 0, db, call);
  const Paint paint = ArgPaint(ctx, 1, call);
  bool any = false;
  for (UID item : items.UIDs()) any = any || HoldsPaint(db, item);
  if (!any) throw ScriptError(std::string(call) + ": none of the items has a fill or stroke (buttons have none)");
  InterfacePtr<ICommand> command = NewCommand(kSetItemPaintCmdBoss, call);
  InterfacePtr<IItemPaint> data(command, UseDefaultIID());
  InterfacePtr<IIntData> which(command, UseDefaultIID());
  if (!data || !which) throw ScriptError(std::string(call) + ": the host's command takes no paint");
  data->SetFill(paint);
  data->SetStroke(paint);
  which->Set(part);
  command->SetItemList(items);
  Process(command, call);
  return 0;
}

duk_ret_t SetFill(duk_context* ctx) { return SetPaint(ctx, IItemPaint::kFillPart, "setFill"); }
duk_ret_t SetStroke(duk_context* ctx) { return SetPaint(ctx, IItemPaint::kStrokePart, "setStroke"); }

// An item without a paint of its own (a group, a button) answers undefined.
duk_ret_t ItemPaint(duk_context* ctx, bool fill) {
  ViewRef item = ThisView(ctx, ViewKind::kPageItem);
  InterfacePtr<IItemPaint> paint(item.db, item.uid, UseDefaultIID());
  if (!paint) return 0;
  PushPaint(ctx, fill ? paint->GetFill() : paint->GetStroke());
  return 1;
}

duk_ret_t ItemFill(duk_context* ctx) { return ItemPaint(ctx, true); }
duk_ret_t ItemStroke(duk_context* ctx) { return ItemPaint(ctx, false); }

}  // namespace

void InstallPaintBindings(duk_context* ctx) {
  DefineMethods(ctx, Target::kDocument, {{"setFill", Guarded<SetFill>, 2}, {"setStroke", Guarded<SetStroke>, 2}});
  DefineProperties(ctx, Target::kPageItem,
                   {{"fill", Guarded<ItemFill>, nullptr}, {"stroke", Guarded<ItemStroke>, nullptr}});
}

}  // namespace script
