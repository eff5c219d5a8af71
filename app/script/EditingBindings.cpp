// The editing section: the host's own commands for grouping, ungrouping,
// deleting and moving page items and for deleting, moving and duplicating
// spreads and giving them pages, run as the user's menu commands and drags
// run them (observers follow them and may refuse them).
#include <cmath>
#include <string>
#include <vector>

#include "app/script/Binding.h"
#include "app/script/Bindings.h"
#include "app/script/Commands.h"
#include "app/script/PageItemLists.h"
#include "app/script/Views.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/data/IIntData.h"
#include "host/data/IPointData.h"
#include "host/data/IUIDRefData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ISpread.h"
#include "host/layout/ISpreadList.h"
#include "host/layout/LayoutEditing.h"

namespace script {

namespace {

// Far beyond any pasteboard; keeps absurd offsets out of the document.
constexpr double kMaxOffset = 1e6;

// The views of an array argument, all of `kind` and of this document.
UIDList ArgObjects(duk_context* ctx, duk_idx_t index, IDataBase* db, ViewKind kind, const char* what) {
  // Tied to `db` from the start, because the list stores bare UIDs that mean something only within
  // one database. This is why each view's database is compared before its UID is added.
  UIDList objects(db);
  ForEachElement(ctx, index, what, [&](int) {
    ViewRef view = GetView(ctx, -1, kind, "each of the items");
    if (view.db != db) throw ScriptError(std::string(what) + " must belong to this document");
    // A repeated item is refused, not dropped, so the list has exactly as many entries as the
    // script's array and in the same order.
    if (objects.Contains(view.uid)) throw ScriptError(std::string(what) + " name one " + KindName(kind) + " twice");
    objects.Append(view.uid);
  });
  if (objects.IsEmpty()) throw ScriptError(std::string(what) + " must not be empty");
  return objects;
}

// Gives kInvalidUID for an object without a hierarchy interface, so callers can compare or test
// the result without a null check.
UID ParentOf(IDataBase* db, UID item) {
  InterfacePtr<IHierarchy> node(db, item, UseDefaultIID());
  return node ? node->GetParentUID() : kInvalidUID;
}

// IsA also accepts classes derived from the group class, which a plain comparison of class IDs
// would miss.
bool IsGroup(IDataBase* db, UID item) { return db->Model().Classes().IsA(db->GetClass(item), kGroupItemBoss); }
bool IsMaster(IDataBase* db, UID spread) { return db->Model().Classes().IsA(db->GetClass(spread), kMasterPagesBoss); }

duk_ret_t Group(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  UIDList items = ArgObjects(ctx, 0, db, ViewKind::kPageItem, "the items");
  // ArgObjects has refused duplicates already, so a length of two means two different items.
  if (items.Length() < 2) throw ScriptError("group: a group needs at least two page items");
  // Every parent is compared with the first item's. An item directly on a spread and one inside a
  // group on that same spread have different parents and are refused.
  for (UID item : items.UIDs())
    if (ParentOf(db, item) != ParentOf(db, items[0]))
      throw ScriptError("group: the items must lie side by side, in one spread or one group");
  InterfacePtr<ICommand> command = NewCommand(kGroupCmdBoss, "group");
  command->SetItemList(items);
  Process(command, "group");
  // After processing, the first entry of the item list is the new group, no longer one of the
  // items passed in.
  PushView(ctx, ViewKind::kPageItem, db, command->GetItemList()->At(0));
  return 1;
}

duk_ret_t Ungroup(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  ViewRef group = GetView(ctx, 0, ViewKind::kPageItem, "the group");
  if (group.db != db) throw ScriptError("ungroup: the group must belong to this document");
  if (!IsGroup(db, group.uid)) throw ScriptError("ungroup: the item is not a group");
  InterfacePtr<ICommand> command = NewCommand(kUngroupCmdBoss, "ungroup");
  command->SetItemList(UIDList(UIDRef(db, group.uid)));
  Process(command, "ungroup");
  // The list went in with the group alone; what it holds after processing is returned as page
  // items.
  PushItems(ctx, *command->GetItemList());
  return 1;
}

duk_ret_t DeleteItems(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  InterfacePtr<ICommand> command = NewCommand(kDeletePageItemCmdBoss, "deleteItems");
  // If the argument is refused here, the exception leaves before Process, and InterfacePtr
  // releases the unused command.
  command->SetItemList(ArgObjects(ctx, 0, db, ViewKind::kPageItem, "the items"));
  Process(command, "deleteItems");
  return 0;
}

duk_ret_t MoveItems(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  UIDList items = ArgObjects(ctx, 0, db, ViewKind::kPageItem, "the items");
  ViewRef spread = GetView(ctx, 1, ViewKind::kSpread, "the spread");
  if (spread.db != db) throw ScriptError("moveItems: the spread must belong to this document");
  // A parent that is itself a page item means the item lies inside a group. This is checked for
  // all items before the command exists, so one nested item refuses the whole call and nothing
  // moves.
  for (UID item : items.UIDs())
    if (IsKind(db, ParentOf(db, item), ViewKind::kPageItem))
      throw ScriptError("moveItems: an item inside a group moves only with its group");
  InterfacePtr<ICommand> command = NewCommand(kMoveToSpreadCmdBoss, "moveItems");
  // The target spread travels in its own data interface, apart from the item list, which names
  // only what moves.
  InterfacePtr<IUIDRefData> target(command, IID_ITARGETSPREADDATA);
  target->Set(UIDRef(db, spread.uid));
  command->SetItemList(items);
  Process(command, "moveItems");
  return 0;
}

double ArgOffset(duk_context* ctx, duk_idx_t index, const char* what) {
  double value = ArgNumber(ctx, index, what);
  // The absolute value covers both directions and the limits are inclusive: -1000000 passes,
  // 1000000.5 does not.
  if (!std::isfinite(value) || std::fabs(value) > kMaxOffset)
    throw ScriptError(std::string(what) + " must be a number between -1000000 and 1000000");
  return value;
}

duk_ret_t MoveItemsBy(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  UIDList items = ArgObjects(ctx, 0, db, ViewKind::kPageItem, "the items");
  // Braces evaluate from left to right, so when both offsets are bad the error names dx.
  PMPoint offset{ArgOffset(ctx, 1, "dx"), ArgOffset(ctx, 2, "dy")};
  InterfacePtr<ICommand> command = NewCommand(kMovePageItemsCmdBoss, "moveItemsBy");
  InterfacePtr<IPointData> data(command, UseDefaultIID());
  data->Set(offset);
  command->SetItemList(items);
  Process(command, "moveItemsBy");
  return 0;
}

// Spreads and master spreads go through their own commands; given both, the
// two commands make one undo step, and a refusal of either takes both back.
duk_ret_t DeleteSpreads(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  UIDList all = ArgObjects(ctx, 0, db, ViewKind::kSpread, "the spreads");
  UIDList spreads(db), masters(db);
  for (UID uid : all.UIDs()) (IsMaster(db, uid) ? masters : spreads).Append(uid);
  InterfacePtr<ISpreadList> spreadList(db, kDocumentRootUID, IID_ISPREADLIST);
  if (spreadList && spreads.Length() >= spreadList->GetSpreadCount())
    throw ScriptError("deleteSpreads: a document keeps at least one spread");
  std::vector<InterfacePtr<ICommand>> commands;
  if (!spreads.IsEmpty()) commands.push_back(NewCommand(kDeleteSpreadCmdBoss, "deleteSpreads"));
  if (!masters.IsEmpty()) commands.push_back(NewCommand(kDeleteMasterSpreadCmdBoss, "deleteSpreads"));
  if (!spreads.IsEmpty()) commands.front()->SetItemList(spreads);
  if (!masters.IsEmpty()) commands.back()->SetItemList(masters);
  if (commands.size() == 1) {
    Process(commands.front(), "deleteSpreads");
    return 0;
  }
  ProcessAsOneStep({commands.front(), commands.back()}, "Delete Spreads", "deleteSpreads");
  return 0;
}

duk_ret_t MoveSpread(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  ViewRef spread = GetView(ctx, 0, ViewKind::kSpread, "the spread");
  if (spread.db != db) throw ScriptError("moveSpread: the spread must belong to this document");
  // An index counts within the spread's own list, so masters are placed among masters and ordinary
  // spreads among ordinary ones.
  InterfacePtr<ISpreadList> list(db, kDocumentRootUID,
                                 IsMaster(db, spread.uid) ? IID_IMASTERSPREADLIST : IID_ISPREADLIST);
  // The index is zero-based: four spreads allow 0 to 3. Without a list, only 0 is accepted.
  int index = ArgInt(ctx, 1, "the index", 0, list ? list->GetSpreadCount() - 1 : 0);
  InterfacePtr<ICommand> command = NewCommand(kMoveSpreadCmdBoss, "moveSpread");
  InterfacePtr<IIntData> data(command, UseDefaultIID());
  data->Set(index);
  command->SetItemList(UIDList(UIDRef(db, spread.uid)));
  Process(command, "moveSpread");
  return 0;
}

// The spread argument 0 names, of this document; `what` names the call in
// the error.
UID SpreadOfThisDocument(duk_context* ctx, IDataBase* db, const char* what) {
  ViewRef spread = GetView(ctx, 0, ViewKind::kSpread, "the spread");
  if (spread.db != db) throw ScriptError(std::string(what) + ": the spread must belong to this document");
  return spread.uid;
}

int32 PagesOf(IDataBase* db, UID spread) {
  InterfacePtr<ISpread> pages(db, spread, UseDefaultIID());
  return pages ? pages->GetNumPages() : 0;
}

// Runs the host's page command `cls` on `spread` with `number` in its
// IID_IINTDATA.
void ProcessPageCommand(IDataBase* db, UID spread, ClassID cls, int number, const char* what) {
  InterfacePtr<ICommand> command = NewCommand(cls, what);
  InterfacePtr<IIntData> data(command, UseDefaultIID());
  if (!data) throw ScriptError(std::string(what) + ": the host's command takes no number");
  data->Set(number);
  command->SetItemList(UIDList(UIDRef(db, spread)));
  Process(command, what);
}

// Pages are added or taken at the spread's right end; the pages taken must
// hold no page items. The number of pages the spread has changes nothing.
duk_ret_t SetPageCount(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  const UID spread = SpreadOfThisDocument(ctx, db, "setPageCount");
  const int count = ArgInt(ctx, 1, "the number of pages", 1, ISpread::kMaxPagesPerSpread);
  const int now = PagesOf(db, spread);
  if (count == now) return 0;
  // Items past the spread's end are told as the last page's.
  for (int page = count; page < now; ++page)
    if (!LayoutEditing::ItemsOverPage(db, spread, page).empty() ||
        (page == now - 1 && !LayoutEditing::ItemsFromPage(db, spread, now).empty()))
      throw ScriptError("setPageCount: page " + std::to_string(page + 1) +
                        " holds page items; move or delete them first");
  ProcessPageCommand(db, spread, kSetPageCountCmdBoss, count, "setPageCount");
  return 0;
}

// A new page at `index` (0: before the first page, the page count: after
// the last); the pages from there on move along with their items.
duk_ret_t InsertPage(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  const UID spread = SpreadOfThisDocument(ctx, db, "insertPage");
  const int now = PagesOf(db, spread);
  const int index = ArgInt(ctx, 1, "the page index", 0, now);
  if (now >= ISpread::kMaxPagesPerSpread)
    throw ScriptError("insertPage: the spread has " + std::to_string(now) + " pages, the most it can have");
  ProcessPageCommand(db, spread, kInsertPageCmdBoss, index, "insertPage");
  return 0;
}

// The page at `index` goes, the pages after it moving back with their items;
// it must hold no page items, and a spread keeps one page.
duk_ret_t RemovePage(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  const UID spread = SpreadOfThisDocument(ctx, db, "removePage");
  const int now = PagesOf(db, spread);
  const int index = ArgInt(ctx, 1, "the page index", 0, now - 1);
  if (now < 2) throw ScriptError("removePage: a spread keeps one page");
  if (!LayoutEditing::ItemsOverPage(db, spread, index).empty())
    throw ScriptError("removePage: page " + std::to_string(index + 1) + " holds page items; move or delete them first");
  ProcessPageCommand(db, spread, kRemovePageCmdBoss, index, "removePage");
  return 0;
}

// Makes no distinction between ordinary and master spreads; both go to the same command, whose
// first item afterwards is returned as the copy.
duk_ret_t DuplicateSpread(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  ViewRef spread = GetView(ctx, 0, ViewKind::kSpread, "the spread");
  if (spread.db != db) throw ScriptError("duplicateSpread: the spread must belong to this document");
  InterfacePtr<ICommand> command = NewCommand(kDuplicateSpreadCmdBoss, "duplicateSpread");
  command->SetItemList(UIDList(UIDRef(db, spread.uid)));
  Process(command, "duplicateSpread");
  PushView(ctx, ViewKind::kSpread, db, command->GetItemList()->At(0));
  return 1;
}

}  // namespace

void InstallEditingBindings(duk_context* ctx) {
  DefineMethods(ctx, Target::kDocument,
                {{"group", Guarded<Group>, 1},
                 {"ungroup", Guarded<Ungroup>, 1},
                 {"deleteItems", Guarded<DeleteItems>, 1},
                 {"moveItems", Guarded<MoveItems>, 2},
                 {"moveItemsBy", Guarded<MoveItemsBy>, 3},
                 {"deleteSpreads", Guarded<DeleteSpreads>, 1},
                 {"moveSpread", Guarded<MoveSpread>, 2},
                 {"duplicateSpread", Guarded<DuplicateSpread>, 1},
                 {"setPageCount", Guarded<SetPageCount>, 2},
                 {"insertPage", Guarded<InsertPage>, 2},
                 {"removePage", Guarded<RemovePage>, 2}});
}

}  // namespace script
