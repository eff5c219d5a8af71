// The shaping section: the host's commands that resize page items, give a
// text frame a new text, give text frames a text size, duplicate page items, and copy them to the
// session's clipboard and paste them, run as the window's tools run them
// (observers follow them: copies of whole linksets get linksets of their own).
#include <cmath>
#include <string>

#include "app/script/Binding.h"
#include "app/script/Bindings.h"
#include "app/script/Commands.h"
#include "app/script/PageItemLists.h"
#include "app/script/Views.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IIntData.h"
#include "host/data/IPointData.h"
#include "host/data/IRectData.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IFrameType.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ISpread.h"
#include "host/layout/ISpreadList.h"
#include "host/layout/ITextFrame.h"
#include "host/session/Session.h"

namespace script {

namespace {

// Far beyond any pasteboard; keeps absurd numbers out of the document.
constexpr double kMaxCoordinate = 1e6;

// Reads a finite-sized coordinate for this section: the limit is inclusive, so 1000000 passes and
// 1000000.5 throws. `what` begins the error text, so callers pass a phrase that reads well there,
// such as "a bound".
double ArgCoordinate(duk_context* ctx, duk_idx_t index, const char* what) {
  double value = ArgNumber(ctx, index, what);
  if (std::fabs(value) > kMaxCoordinate)
    throw ScriptError(std::string(what) + " must lie between -1000000 and 1000000");
  return value;
}

// An optional offset: `dx` at `index`, `dy` after it; (0, 0) when missing.
PMPoint ArgOffset(duk_context* ctx, duk_idx_t index) {
  // The default applies when both values are missing. With only one given, both are still read as
  // coordinates, so the other isn't quietly taken as 0.
  if (IsMissing(ctx, index) && IsMissing(ctx, index + 1)) return {};
  return {ArgCoordinate(ctx, index, "dx"), ArgCoordinate(ctx, index + 1, "dy")};
}

// The origin of the spread that holds the item, found through its hierarchy node. An item without
// a node leads to kInvalidUID and so to no spread, which gives (0, 0), and offsetting by that
// changes nothing.
PMPoint OriginOfSpreadOf(IDataBase* db, UID item) {
  InterfacePtr<IHierarchy> node(db, item, UseDefaultIID());
  InterfacePtr<ISpread> spread(db, node ? node->GetSpreadUID() : kInvalidUID, UseDefaultIID());
  return spread ? spread->GetOrigin() : PMPoint{};
}

duk_ret_t ResizeItems(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  UIDList items = ArgItems(ctx, 0, db, "resizeItems");
  // The length is checked before the loop below because the callback writes v[i] into an array of
  // exactly four; a longer list would run past its end.
  if (!duk_is_array(ctx, 1) || duk_get_length(ctx, 1) != 4)
    throw ScriptError("resizeItems: the bounds must be an array [left, top, right, bottom]");
  double v[4];
  ForEachElement(ctx, 1, "the bounds", [&](int i) { v[i] = ArgCoordinate(ctx, -1, "a bound"); });
  // Equal edges pass, so a zero width or height is accepted here; only reversed edges are refused.
  if (v[2] < v[0] || v[3] < v[1])
    throw ScriptError("resizeItems: the bounds must have left <= right and top <= bottom");
  // The first item's spread decides the origin for the whole list, so the bounds are read in that
  // spread's coordinates whatever the other items are on.
  const PMPoint origin = OriginOfSpreadOf(db, items[0]);
  InterfacePtr<ICommand> command = NewCommand(kResizePageItemsCmdBoss, "resizeItems");
  InterfacePtr<IRectData> bounds(command, UseDefaultIID());
  if (!bounds) throw ScriptError("resizeItems: the host's command takes no bounds");
  // Scripts give bounds relative to the spread, while the command takes them with the spread's
  // origin added. With an origin of (0, 500), [10, 20, 110, 70] becomes left 10, top 520, right
  // 110, bottom 570.
  bounds->Set(PMRect{v[0], v[1], v[2], v[3]}.Offset(origin.x, origin.y));
  command->SetItemList(items);
  Process(command, "resizeItems");
  return 0;
}

duk_ret_t SetText(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  ViewRef frame = GetView(ctx, 0, ViewKind::kPageItem, "the text frame");
  // The view may come from any open document, but the command's item list is built from this
  // document's database, where the same UID could name a different object.
  if (frame.db != db) throw ScriptError("setText: the text frame must belong to this document");
  std::string text = ArgString(ctx, 1, "the text");
  InterfacePtr<IFrameType> type(db, frame.uid, UseDefaultIID());
  // Stricter than setTextSize: a text frame without a story is refused here, because there is no
  // text to replace.
  if (!type || type->GetFrameTypeCode() != IFrameType::kTextFrame)
    throw ScriptError("setText: the item is not a text frame with a story");
  InterfacePtr<ICommand> command = NewCommand(kEditTextCmdBoss, "setText");
  InterfacePtr<IStringData> data(command, UseDefaultIID());
  if (!data) throw ScriptError("setText: the host's command takes no text");
  PMString newText(text);
  // The text is the script's own content and not one of the host's interface strings, so it is
  // marked as not to be translated.
  newText.SetTranslatable(kFalse);
  data->Set(newText);
  command->SetItemList(UIDList(UIDRef(db, frame.uid)));
  Process(command, "setText");
  return 0;
}

// Whether `item` or a page item below it is a text frame.
bool HoldsTextFrame(IDataBase* db, UID item, int depth = 0) {
  // The item itself is tested before its children, so a text frame answers at once and a group is
  // searched depth first until one is found.
  InterfacePtr<IFrameType> type(db, item, UseDefaultIID());
  if (type && (type->GetFrameTypeCode() == IFrameType::kTextFrame ||
               type->GetFrameTypeCode() == IFrameType::kTextFrameWithoutStory))
    return true;
  InterfacePtr<IHierarchy> node(db, item, UseDefaultIID());
  // The depth limit bounds the recursion: an item at depth 1000 is still tested itself, but its
  // children are not visited. A missing node ends the loop before GetChildCount is called.
  for (int32 i = 0; node && depth < 1000 && i < node->GetChildCount(); ++i)
    if (HoldsTextFrame(db, node->GetChildUID(i), depth + 1)) return true;
  return false;
}

// The text frames among and below `items` get the size; the others keep
// their look.
duk_ret_t SetTextSize(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  UIDList items = ArgItems(ctx, 0, db, "setTextSize");
  const double size = ArgNumber(ctx, 1, "setTextSize: the size");
  // Written as a negated range so that NaN, for which every comparison is false, is refused too.
  if (!(size >= ITextFrame::kSmallestTextSize && size <= ITextFrame::kLargestTextSize))
    throw ScriptError("setTextSize: the size must lie between 4 and 288 points");
  bool any = false;
  // Once one text frame is found, the short circuit skips the search for the remaining items.
  for (UID item : items.UIDs()) any = any || HoldsTextFrame(db, item);
  if (!any) throw ScriptError("setTextSize: none of the items is or holds a text frame");
  InterfacePtr<ICommand> command = NewCommand(kSetTextSizeCmdBoss, "setTextSize");
  InterfacePtr<IIntData> data(command, UseDefaultIID());
  if (!data) throw ScriptError("setTextSize: the host's command takes no size");
  // The command takes the size in tenths of a point as an integer. 12.5 becomes 125, and 10.25
  // gives 102.5, which lround rounds away from zero to 103.
  data->Set(static_cast<int32>(std::lround(size * 10)));
  command->SetItemList(items);
  Process(command, "setTextSize");
  return 0;
}

// Returns the items found in the command's item list after Process. The list must be read at that
// point and not before, since until then it holds the sources set here.
duk_ret_t DuplicateItems(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  UIDList items = ArgItems(ctx, 0, db, "duplicateItems");
  const PMPoint offset = ArgOffset(ctx, 1);
  InterfacePtr<ICommand> command = NewCommand(kDuplicatePageItemsCmdBoss, "duplicateItems");
  InterfacePtr<IPointData>(command, UseDefaultIID())->Set(offset);
  command->SetItemList(items);
  Process(command, "duplicateItems");
  PushItems(ctx, *command->GetItemList());
  return 1;
}

// Unlike the other methods here, this calls the clipboard directly and processes no command. The
// items go to the session's clipboard, where paste() looks for them whichever document it is
// called on.
duk_ret_t Copy(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  UIDList items = ArgItems(ctx, 0, db, "copy");
  if (!Session::Get().Clipboard().Copy(items)) throw ScriptError("copy: the items can't be copied");
  return 0;
}

// A Spread view of this document, or an index in doc.spreads.
UID ArgSpread(duk_context* ctx, IDataBase* db, duk_idx_t index, const char* call) {
  ViewKind kind;
  // A view of any kind takes this branch, so passing a page item fails in GetView as the wrong
  // kind and is never tried as an index.
  if (ViewKindAt(ctx, index, &kind)) {
    ViewRef spread = GetView(ctx, index, ViewKind::kSpread, "the spread");
    if (spread.db != db) throw ScriptError(std::string(call) + ": the spread must belong to this document");
    return spread.uid;
  }
  // Indexes count in the list of ordinary spreads; master spreads have a list of their own and are
  // reached by passing a view. With three spreads, 0 to 2 are accepted.
  InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, IID_ISPREADLIST);
  const int count = spreads ? spreads->GetSpreadCount() : 0;
  return spreads->GetNthSpreadUID(ArgInt(ctx, index, "the spread", 0, count - 1));
}

// The item list carries the target spread into the command and is read again after Process for the
// items to return. The arguments are checked before the clipboard, so a bad spread or offset is
// reported even when nothing has been copied.
duk_ret_t Paste(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  const UID spread = ArgSpread(ctx, db, 0, "paste");
  const PMPoint offset = ArgOffset(ctx, 1);
  if (Session::Get().Clipboard().IsEmpty()) throw ScriptError("paste: nothing has been copied");
  InterfacePtr<ICommand> command = NewCommand(kPastePageItemsCmdBoss, "paste");
  InterfacePtr<IPointData>(command, UseDefaultIID())->Set(offset);
  command->SetItemList(UIDList(UIDRef(db, spread)));
  Process(command, "paste");
  PushItems(ctx, *command->GetItemList());
  return 1;
}

}  // namespace

// The number after each function is its argument count. duplicateItems and paste count dx and dy
// separately, which makes three with the items or the spread, and ArgOffset reads the last two.
void InstallShapingBindings(duk_context* ctx) {
  DefineMethods(ctx, Target::kDocument,
                {{"resizeItems", Guarded<ResizeItems>, 2},
                 {"setText", Guarded<SetText>, 2},
                 {"setTextSize", Guarded<SetTextSize>, 2},
                 {"duplicateItems", Guarded<DuplicateItems>, 3},
                 {"copy", Guarded<Copy>, 1},
                 {"paste", Guarded<Paste>, 3}});
}

}  // namespace script
