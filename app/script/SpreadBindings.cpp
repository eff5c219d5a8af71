// The spreads and page items section. Scripts give and read bounds in the
// coordinates of the item's spread: points from the top-left corner of the
// spread's first page, y downwards.
#include <string>
#include <vector>

#include "app/script/Binding.h"
#include "app/script/Bindings.h"
#include "app/script/Commands.h"
#include "app/script/LayerNames.h"
#include "app/script/Views.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/db/IDataBase.h"
#include "host/layout/IFrameType.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerList.h"
#include "host/layout/IMasterSpreadName.h"
#include "host/layout/INewPageItemData.h"
#include "host/layout/IPathGeometry.h"
#include "host/layout/ISpread.h"
#include "host/layout/ISpreadList.h"
#include "host/layout/ITextFrame.h"
#include "host/layout/TextModel.h"
#include "host/utils/IPathUtils.h"
#include "host/utils/UtilsBoss.h"

namespace script {

namespace {

// Upper limit for the `sides` option of addItem, which together with its lower limit accepts 3 to
// 100.
constexpr int kMaxSides = 100;
// Far beyond any page; keeps absurd numbers out of the document.
constexpr double kMaxCoordinate = 1e6;

// Decided by the spread's class, so it needs no search through the spread lists.
bool IsMaster(IDataBase* db, UID spread) { return db->Model().Classes().IsA(db->GetClass(spread), kMasterPagesBoss); }

// Added to go from script coordinates to the host's, and subtracted to come back. An object
// without ISpread gives (0, 0), which leaves coordinates as they are.
PMPoint SpreadOrigin(IDataBase* db, UID spread) {
  InterfacePtr<ISpread> s(db, spread, UseDefaultIID());
  return s ? s->GetOrigin() : PMPoint{};
}

// kInvalidUID when the item has no hierarchy node; SpreadOrigin then gives (0, 0) and PushView
// pushes null.
UID SpreadOf(IDataBase* db, UID item) {
  InterfacePtr<IHierarchy> node(db, item, UseDefaultIID());
  return node ? node->GetSpreadUID() : kInvalidUID;
}

// Leaves one new array on the stack, in hierarchy order and empty when the parent has no node.
void PushChildren(duk_context* ctx, IDataBase* db, UID parent) {
  InterfacePtr<IHierarchy> node(db, parent, UseDefaultIID());
  duk_push_array(ctx);
  duk_uarridx_t n = 0;
  for (int32 i = 0; node && i < node->GetChildCount(); ++i) {
    UID child = node->GetChildUID(i);
    // Children that are not page items are skipped, and `n` counts only those kept, so the array
    // has no holes. If only the children at 1 and 3 are page items, they land at 0 and 1.
    if (!IsKind(db, child, ViewKind::kPageItem)) continue;
    PushView(ctx, ViewKind::kPageItem, db, child);
    // Storing pops the view, which puts the array back on top for the next round.
    duk_put_prop_index(ctx, -2, n++);
  }
}

// --- Spread ---

duk_ret_t SpreadIndex(duk_context* ctx) {
  // Master spreads and ordinary spreads are numbered in separate lists, so a master and an
  // ordinary spread can both have index 0. It is -1 when there is no list.
  ViewRef spread = ThisView(ctx, ViewKind::kSpread);
  InterfacePtr<ISpreadList> list(spread.db, kDocumentRootUID,
                                 IsMaster(spread.db, spread.uid) ? IID_IMASTERSPREADLIST : IID_ISPREADLIST);
  duk_push_int(ctx, list ? list->GetSpreadIndex(spread.uid) : -1);
  return 1;
}

duk_ret_t SpreadIsMaster(duk_context* ctx) {
  ViewRef spread = ThisView(ctx, ViewKind::kSpread);
  duk_push_boolean(ctx, IsMaster(spread.db, spread.uid));
  return 1;
}

// Only a spread with a master name has one to give; for the others the name stays an empty string,
// not null.
duk_ret_t SpreadName(duk_context* ctx) {
  ViewRef spread = ThisView(ctx, ViewKind::kSpread);
  InterfacePtr<IMasterSpreadName> master(spread.db, spread.uid, UseDefaultIID());
  PMString name;
  if (master) master->GetName(&name);
  PushText(ctx, name.GetUTF8());
  return 1;
}

duk_ret_t SpreadPages(duk_context* ctx) {
  ViewRef spread = ThisView(ctx, ViewKind::kSpread);
  InterfacePtr<ISpread> s(spread.db, spread.uid, UseDefaultIID());
  duk_push_int(ctx, s ? s->GetNumPages() : 0);
  return 1;
}

duk_ret_t SpreadItems(duk_context* ctx) {
  ViewRef spread = ThisView(ctx, ViewKind::kSpread);
  PushChildren(ctx, spread.db, spread.uid);
  return 1;
}

// Reads the value on top of the stack, where ForEachElement has put the current element, so it
// takes no index.
double Coordinate(duk_context* ctx, const char* what) {
  double value = ArgNumber(ctx, -1, what);
  if (value < -kMaxCoordinate || value > kMaxCoordinate) throw ScriptError(std::string(what) + " lies too far out");
  return value;
}

// Reads and checks `bounds` from the options object, still in spread coordinates; the caller adds
// the origin. A missing property is pushed as undefined and fails the array test, so bounds are
// required.
PMRect BoundsOption(duk_context* ctx, duk_idx_t options) {
  duk_get_prop_string(ctx, options, "bounds");
  if (!duk_is_array(ctx, -1) || duk_get_length(ctx, -1) != 4)
    throw ScriptError("bounds must be an array [left, top, right, bottom]");
  double v[4];
  // The four-element check above keeps `i` within `v`. The array is popped only after the loop,
  // because the elements are read from it.
  ForEachElement(ctx, -1, "bounds", [&](int i) { v[i] = Coordinate(ctx, "a bound"); });
  duk_pop(ctx);
  if (v[2] < v[0] || v[3] < v[1]) throw ScriptError("bounds must have left <= right and top <= bottom");
  return {v[0], v[1], v[2], v[3]};
}

// Every option is read and checked before the command is created, so a bad one throws with the
// document unchanged. Fields of the description that the script doesn't give keep the defaults of
// PageItemSpec.
duk_ret_t AddItem(duk_context* ctx) {
  ViewRef spread = ThisView(ctx, ViewKind::kSpread);
  if (IsMissing(ctx, 0) || !duk_is_object(ctx, 0)) throw ScriptError("addItem needs {type, bounds}");
  duk_get_prop_string(ctx, 0, "type");
  // ArgString returns a std::string, so the text remains valid after the pop. The same read and
  // pop order is used for the other options.
  std::string type = ArgString(ctx, -1, "type");
  duk_pop(ctx);
  std::optional<PageItemKind> kind = PageItemKindFromName(type);
  if (!kind) throw ScriptError("unknown page item type \"" + type + "\"");

  PageItemSpec item;
  item.kind = *kind;
  item.bounds = BoundsOption(ctx, 0);
  // Lines and points may have no width or height. Bounds of [10, 10, 110, 10] have height 0, which
  // is fine for a line but throws for a text frame.
  bool flat = item.bounds.Width() == 0 || item.bounds.Height() == 0;
  if (flat && *kind != PageItemKind::kLine && *kind != PageItemKind::kPoint)
    throw ScriptError("a " + type + " needs bounds with a width and a height");
  PMPoint origin = SpreadOrigin(spread.db, spread.uid);
  // Moves the bounds by the spread's origin, as the host stores them; ItemBounds takes the same
  // origin off again.
  item.bounds = item.bounds.Offset(origin.x, origin.y);

  if (HasOption(ctx, 0, "layer")) {
    duk_get_prop_string(ctx, 0, "layer");
    std::string layer = ArgString(ctx, -1, "layer");
    duk_pop(ctx);
    item.layer = LayerNamed(spread.db, layer);
    // An unknown name is an error, so the item never lands silently on another layer. Without the
    // option, item.layer is left alone.
    if (item.layer == kInvalidUID) throw ScriptError("the document has no layer named \"" + layer + "\"");
  }
  if (HasOption(ctx, 0, "text")) {
    // An option that doesn't fit the type throws instead of being ignored, so a mistaken call is
    // noticed. `sides` is handled the same way.
    if (*kind != PageItemKind::kTextFrame) throw ScriptError("text is for text frames only");
    duk_get_prop_string(ctx, 0, "text");
    item.text = ArgString(ctx, -1, "text");
    duk_pop(ctx);
  }
  if (HasOption(ctx, 0, "sides")) {
    if (*kind != PageItemKind::kPolygon) throw ScriptError("sides is for polygons only");
    duk_get_prop_string(ctx, 0, "sides");
    item.sides = ArgInt(ctx, -1, "sides", 3, kMaxSides);
    duk_pop(ctx);
  }

  InterfacePtr<ICommand> command = NewCommand(kNewPageItemCmdBoss, "addItem");
  InterfacePtr<INewPageItemData> data(command, UseDefaultIID());
  if (!data) throw ScriptError("addItem: the host's command takes no item description");
  data->Set(item);
  // The list names the spread that receives the item. After Process its first entry is read as the
  // new item, so the view must be pushed after that call.
  command->SetItemList(UIDList(UIDRef(spread.db, spread.uid)));
  Process(command, "addItem");
  PushView(ctx, ViewKind::kPageItem, spread.db, command->GetItemList()->At(0));
  return 1;
}

// --- PageItem ---

std::string ShapeName(const IPathGeometry* path) {
  // The name comes from the path's present geometry and not from the type given to addItem.
  // Without the utility, or for a shape it can't classify, the answer is "path".
  InterfacePtr<IPathUtils> utils(UtilsBoss::QueryUtils<IPathUtils>());
  switch (utils ? utils->ClassifyPath(path) : IPathUtils::kUndefinedShape) {
    case IPathUtils::kPoint:
      return "point";
    case IPathUtils::kLine:
      return "line";
    case IPathUtils::kSquare:
      return "square";
    case IPathUtils::kRectangle:
      return "rectangle";
    case IPathUtils::kCircle:
      return "circle";
    case IPathUtils::kOval:
      return "oval";
    case IPathUtils::kRegularPolygon:
      return "polygon";
    default:
      return "path";
  }
}

// The tests run from specific to general: class first, then frame type, then path shape. A group
// or button is therefore reported as such even if it also has a frame type or a path.
std::string ItemType(IDataBase* db, UID item) {
  const ClassRegistry& classes = db->Model().Classes();
  ClassID cls = db->GetClass(item);
  if (classes.IsA(cls, kGroupItemBoss)) return "group";
  if (classes.IsA(cls, kPushButtonItemBoss)) return "button";
  InterfacePtr<IFrameType> frame(db, item, UseDefaultIID());
  // An item without IFrameType counts as not a frame and goes on to the path test below.
  switch (frame ? frame->GetFrameTypeCode() : IFrameType::kNotAFrame) {
    case IFrameType::kGraphicFrame:
      return "graphicFrame";
    case IFrameType::kEmptyGraphicFrame:
      return "emptyGraphicFrame";
    case IFrameType::kPlaceholderFrame:
      return "placeholderFrame";
    case IFrameType::kTextFrame:
    // Both kinds of text frame share one name, so "textFrame" alone doesn't tell a script that the
    // frame has a story.
    case IFrameType::kTextFrameWithoutStory:
      return "textFrame";
    default:
      break;
  }
  InterfacePtr<IPathGeometry> path(db, item, UseDefaultIID());
  return path ? ShapeName(path) : "path";
}

duk_ret_t ItemTypeGetter(duk_context* ctx) {
  ViewRef item = ThisView(ctx, ViewKind::kPageItem);
  PushText(ctx, ItemType(item.db, item.uid));
  return 1;
}

// The reverse of the offset in AddItem. With a spread origin of (0, 900), stored bounds of 50,
// 950, 150, 1000 read as [50, 50, 150, 100], in the same order that addItem and resizeItems take.
duk_ret_t ItemBounds(duk_context* ctx) {
  ViewRef item = ThisView(ctx, ViewKind::kPageItem);
  InterfacePtr<IGeometry> geometry(item.db, item.uid, UseDefaultIID());
  PMRect r = geometry ? geometry->GetBounds() : PMRect{};
  // The origin is that of the whole spread even for an item inside a group, so nested items are
  // not measured from their group.
  PMPoint origin = SpreadOrigin(item.db, SpreadOf(item.db, item.uid));
  r = r.Offset(-origin.x, -origin.y);
  PushRect(ctx, r.left, r.top, r.right, r.bottom);
  return 1;
}

duk_ret_t ItemSpread(duk_context* ctx) {
  ViewRef item = ThisView(ctx, ViewKind::kPageItem);
  PushView(ctx, ViewKind::kSpread, item.db, SpreadOf(item.db, item.uid));
  return 1;
}

// Gives the layer's name, or an empty string for an item without layer data.
duk_ret_t ItemLayer(duk_context* ctx) {
  ViewRef item = ThisView(ctx, ViewKind::kPageItem);
  InterfacePtr<IPageItemLayer> layer(item.db, item.uid, UseDefaultIID());
  PushText(ctx, layer ? LayerName(item.db, layer->GetLayerUID()) : std::string());
  return 1;
}

duk_ret_t ItemParent(duk_context* ctx) {
  ViewRef item = ThisView(ctx, ViewKind::kPageItem);
  InterfacePtr<IHierarchy> node(item.db, item.uid, UseDefaultIID());
  UID parent = node ? node->GetParentUID() : kInvalidUID;
  // Only a group counts as a parent for scripts. An item whose hierarchy parent is anything else,
  // such as the spread, gets null. The check for kInvalidUID comes first so that GetClass isn't
  // asked about it.
  bool group = parent != kInvalidUID && item.db->Model().Classes().IsA(item.db->GetClass(parent), kGroupItemBoss);
  PushView(ctx, ViewKind::kPageItem, item.db, group ? parent : kInvalidUID);
  return 1;
}

duk_ret_t ItemChildren(duk_context* ctx) {
  ViewRef item = ThisView(ctx, ViewKind::kPageItem);
  // Mirrors ItemParent: hierarchy children of anything but a group are not shown, and such an item
  // gives an empty array, so scripts can loop over it without a test.
  if (item.db->Model().Classes().IsA(item.db->GetClass(item.uid), kGroupItemBoss))
    PushChildren(ctx, item.db, item.uid);
  else
    duk_push_array(ctx);
  return 1;
}

// An item that is no text frame, or a frame without a story, gives an empty string, whereas
// textSize gives undefined for an item that is no text frame.
duk_ret_t ItemText(duk_context* ctx) {
  ViewRef item = ThisView(ctx, ViewKind::kPageItem);
  InterfacePtr<ITextFrame> text(item.db, item.uid, UseDefaultIID());
  const TextModel* story = text ? text->GetTextModel() : nullptr;
  std::string utf8 = story ? story->UTF8() : std::string();
  PushText(ctx, utf8);
  return 1;
}

// A text frame's text size in points; undefined for other items.
duk_ret_t ItemTextSize(duk_context* ctx) {
  ViewRef item = ThisView(ctx, ViewKind::kPageItem);
  InterfacePtr<IFrameType> type(item.db, item.uid, UseDefaultIID());
  InterfacePtr<ITextFrame> text(item.db, item.uid, UseDefaultIID());
  // Having ITextFrame is not enough: the frame type must also say text. A frame without a story
  // still has a size. Returning 0 tells the engine that nothing was pushed, which scripts see as
  // undefined.
  if (!type || !text ||
      (type->GetFrameTypeCode() != IFrameType::kTextFrame && type->GetFrameTypeCode() != IFrameType::kTextFrameWithoutStory))
    return 0;
  duk_push_number(ctx, text->GetTextSize());
  return 1;
}

}  // namespace

// These properties have getters only; scripts make changes through addItem here and the document's
// methods. InstallTextStyleBindings adds further properties to the same page item target, so their
// names must not clash with these.
void InstallSpreadBindings(duk_context* ctx) {
  DefineProperties(ctx, Target::kSpread,
                   {{"index", Guarded<SpreadIndex>, nullptr},
                    {"isMaster", Guarded<SpreadIsMaster>, nullptr},
                    {"name", Guarded<SpreadName>, nullptr},
                    {"pages", Guarded<SpreadPages>, nullptr},
                    {"items", Guarded<SpreadItems>, nullptr}});
  DefineMethods(ctx, Target::kSpread, {{"addItem", Guarded<AddItem>, 1}});
  DefineProperties(ctx, Target::kPageItem,
                   {{"type", Guarded<ItemTypeGetter>, nullptr},
                    {"bounds", Guarded<ItemBounds>, nullptr},
                    {"spread", Guarded<ItemSpread>, nullptr},
                    {"layer", Guarded<ItemLayer>, nullptr},
                    {"parent", Guarded<ItemParent>, nullptr},
                    {"children", Guarded<ItemChildren>, nullptr},
                    {"text", Guarded<ItemText>, nullptr},
                    {"textSize", Guarded<ItemTextSize>, nullptr}});
}

}  // namespace script
