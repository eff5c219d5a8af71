// The documents section: making, opening, saving and closing documents, the
// front document, undo and redo, and the document's spread lists.
#include <string>
#include <vector>

#include "app/script/Binding.h"
#include "app/script/Bindings.h"
#include "app/script/Commands.h"
#include "app/script/Views.h"
#include "host/command/UndoHistory.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IPointData.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IMasterSpreadName.h"
#include "host/layout/IPageSize.h"
#include "host/layout/ISpreadList.h"
#include "host/session/Session.h"

namespace script {

namespace {

constexpr int kMaxSpreads = 1000;

// Reads the layer names in the array's order and leaves the stack as it was. There must be at
// least one, none empty and none repeated; the comparison is exact, so "Art" and "art" count as
// two names.
std::vector<std::string> LayerNames(duk_context* ctx, duk_idx_t options) {
  std::vector<std::string> names;
  duk_get_prop_string(ctx, options, "layers");
  ForEachElement(ctx, -1, "layers", [&](int) {
    // Tested ahead of ArgString so that a number or object in the array gets a message about the
    // whole option.
    if (!duk_is_string(ctx, -1)) throw ScriptError("layers must be an array of names");
    std::string name = ArgString(ctx, -1, "a layer name");
    if (name.empty()) throw ScriptError("a layer name must not be empty");
    for (const std::string& other : names)
      if (other == name) throw ScriptError("the layer name \"" + name + "\" is given twice");
    names.push_back(name);
  });
  duk_pop(ctx);
  if (names.empty()) throw ScriptError("a document needs at least one layer");
  return names;
}

// A page width or height in points, IPageSize::kSmallest to kLargest.
PMReal ArgPageSide(duk_context* ctx, duk_idx_t index, const char* what) {
  const double side = ArgNumber(ctx, index, what);
  // Written as a negated range so that NaN, for which both comparisons are false, is refused as
  // well.
  if (!(side >= IPageSize::kSmallest && side <= IPageSize::kLargest))
    throw ScriptError(std::string(what) + " must lie between 36 and 7200 points");
  return side;
}

// Options that are left out keep the defaults of NewDocumentOptions. All of them are read and
// checked before the session is asked for a document, so a bad option makes none.
duk_ret_t NewDocument(duk_context* ctx) {
  RequireObjectOrMissing(ctx, 0, "the options");
  NewDocumentOptions options;
  if (HasOption(ctx, 0, "spreads")) {
    duk_get_prop_string(ctx, 0, "spreads");
    options.spreads = ArgInt(ctx, -1, "spreads", 1, kMaxSpreads);
    // A throw from ArgInt skips this pop; Duktape discards the call's stack values when Guarded
    // raises the JavaScript error.
    duk_pop(ctx);
  }
  if (HasOption(ctx, 0, "masterSpreads")) {
    duk_get_prop_string(ctx, 0, "masterSpreads");
    options.masterSpreads = ArgInt(ctx, -1, "masterSpreads", 0, 26);
    duk_pop(ctx);
  }
  if (HasOption(ctx, 0, "layers")) options.layers = LayerNames(ctx, 0);
  if (HasOption(ctx, 0, "pageSize")) {
    duk_get_prop_string(ctx, 0, "pageSize");
    if (!duk_is_array(ctx, -1) || duk_get_length(ctx, -1) != 2)
      throw ScriptError("pageSize must be an array [width, height]");
    duk_get_prop_index(ctx, -1, 0);
    options.pageWidth = ArgPageSide(ctx, -1, "the page width");
    // The width now lies on top, so the array is at -2; after this the stack holds array, width
    // and height, which the triple pop removes.
    duk_get_prop_index(ctx, -2, 1);
    options.pageHeight = ArgPageSide(ctx, -1, "the page height");
    duk_pop_3(ctx);
  }
  PushDocument(ctx, Session::Get().NewDocument(options));
  return 1;
}

duk_ret_t Open(duk_context* ctx) {
  std::string path = ArgString(ctx, 0, "the path");
  std::string error;
  IDataBase* db = Session::Get().OpenDocument(path, &error);
  if (!db) throw ScriptError(error);
  PushDocument(ctx, db);
  return 1;
}

// Builds a new array at each read, so a script that changes the array does not change the
// session's list.
duk_ret_t Documents(duk_context* ctx) {
  duk_push_array(ctx);
  duk_uarridx_t i = 0;
  for (IDataBase* db : Session::Get().Documents()) {
    PushDocument(ctx, db);
    // Storing pops the document, which leaves the array on top for the next turn and as the
    // result.
    duk_put_prop_index(ctx, -2, i++);
  }
  return 1;
}

duk_ret_t GetActiveDocument(duk_context* ctx) {
  PushDocument(ctx, Session::Get().FrontDocument());
  return 1;
}

duk_ret_t SetActiveDocument(duk_context* ctx) {
  // The front document can't be cleared by a script: null is refused before GetDocument looks at
  // the value.
  if (duk_is_null(ctx, 0)) throw ScriptError("activeDocument must be an open document");
  Session::Get().SetFrontDocument(GetDocument(ctx, 0, "activeDocument"));
  return 0;
}

duk_ret_t Save(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  std::string path = ArgString(ctx, 0, "the path");
  std::string error;
  if (!Session::Get().SaveDocument(db, path, &error)) throw ScriptError(error);
  return 0;
}

duk_ret_t Close(duk_context* ctx) {
  Session::Get().CloseDocument(ThisDocument(ctx));
  return 0;
}

duk_ret_t Modified(duk_context* ctx) {
  duk_push_boolean(ctx, ThisDocument(ctx)->IsModified());
  return 1;
}

duk_ret_t Undo(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  // Stepping back in the middle of a command would change the document under it, so the call is
  // refused before the history is touched. Redo keeps the same rule.
  if (Session::Get().Processor().IsBusy()) throw ScriptError("undo: a command is running");
  // The processor's answer goes to the script as a boolean; false is not turned into an error.
  duk_push_boolean(ctx, Session::Get().Processor().Undo(db));
  return 1;
}

duk_ret_t Redo(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  if (Session::Get().Processor().IsBusy()) throw ScriptError("redo: a command is running");
  duk_push_boolean(ctx, Session::Get().Processor().Redo(db));
  return 1;
}

// A null name, as for a document without a history, becomes an empty string, so undoName and
// redoName are strings in either case.
void PushStepName(duk_context* ctx, const PMString* name) {
  std::string text = name ? name->Translated().GetUTF8() : std::string();
  PushText(ctx, text);
}

duk_ret_t UndoName(duk_context* ctx) {
  UndoHistory* history = Session::Get().HistoryFor(ThisDocument(ctx));
  PushStepName(ctx, history ? history->UndoName() : nullptr);
  return 1;
}

duk_ret_t RedoName(duk_context* ctx) {
  UndoHistory* history = Session::Get().HistoryFor(ThisDocument(ctx));
  PushStepName(ctx, history ? history->RedoName() : nullptr);
  return 1;
}

// Pushes an array of spread views. Ordinary and master spreads are both reached through
// ISpreadList on the document root, and the interface ID in `list` picks which; a root without
// that interface gives an empty array.
void PushSpreadList(duk_context* ctx, PMIID list) {
  IDataBase* db = ThisDocument(ctx);
  InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, list);
  duk_push_array(ctx);
  for (int32 i = 0; spreads && i < spreads->GetSpreadCount(); ++i) {
    PushView(ctx, ViewKind::kSpread, db, spreads->GetNthSpreadUID(i));
    duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(i));
  }
}

duk_ret_t Spreads(duk_context* ctx) {
  PushSpreadList(ctx, IID_ISPREADLIST);
  return 1;
}

duk_ret_t MasterSpreads(duk_context* ctx) {
  PushSpreadList(ctx, IID_IMASTERSPREADLIST);
  return 1;
}

duk_ret_t AddSpread(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  InterfacePtr<ICommand> command = NewCommand(kNewSpreadCmdBoss, "addSpread");
  // The item list serves both ways: it names the document root going in, and once the command has
  // been processed its first entry is read as the new spread.
  command->SetItemList(UIDList(UIDRef(db, kDocumentRootUID)));
  Process(command, "addSpread");
  PushView(ctx, ViewKind::kSpread, db, command->GetItemList()->At(0));
  return 1;
}

// Compares the UTF-8 text exactly, so case matters. A master spread without a name interface
// counts as having an empty name, which the callers here do not ask about.
bool MasterNameInUse(IDataBase* db, const std::string& name) {
  InterfacePtr<ISpreadList> masters(db, kDocumentRootUID, IID_IMASTERSPREADLIST);
  for (int32 i = 0; masters && i < masters->GetSpreadCount(); ++i) {
    InterfacePtr<IMasterSpreadName> master(db, masters->GetNthSpreadUID(i), UseDefaultIID());
    PMString existing;
    if (master) master->GetName(&existing);
    if (existing.GetUTF8() == name) return true;
  }
  return false;
}

duk_ret_t AddMasterSpread(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  std::string name;
  if (IsMissing(ctx, 0)) {  // the next free "X-Master"
    // Takes the first gap, not the letter after the last: with A-Master and C-Master present the
    // new one is B-Master. When all of A to Z are taken the name stays empty, and the script must
    // give one itself.
    for (char letter = 'A'; letter <= 'Z' && name.empty(); ++letter)
      if (!MasterNameInUse(db, std::string(1, letter) + "-Master")) name = std::string(1, letter) + "-Master";
    if (name.empty()) throw ScriptError("addMasterSpread: give the new master spread a name");
  } else {
    name = ArgString(ctx, 0, "the master spread's name");
    if (name.empty()) throw ScriptError("a master spread's name must not be empty");
    if (MasterNameInUse(db, name)) throw ScriptError("a master spread named \"" + name + "\" exists already");
  }
  InterfacePtr<ICommand> command = NewCommand(kNewMasterSpreadCmdBoss, "addMasterSpread");
  InterfacePtr<IStringData> commandName(command, UseDefaultIID());
  PMString text(name);
  // The name is the user's own text, so it is marked as not to be looked up for translation.
  text.SetTranslatable(kFalse);
  if (commandName) commandName->Set(text);
  command->SetItemList(UIDList(UIDRef(db, kDocumentRootUID)));
  Process(command, "addMasterSpread");
  PushView(ctx, ViewKind::kSpread, db, command->GetItemList()->At(0));
  return 1;
}

duk_ret_t PageSize(duk_context* ctx) {
  const PageDimensions size = PageSizeOf(ThisDocument(ctx));
  PushNumberArray(ctx, {size.width, size.height});
  return 1;
}

duk_ret_t SetPageSize(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  // Braces evaluate from left to right, so a bad width is reported before a bad height, and both
  // are checked before a command is made.
  const PMPoint size{ArgPageSide(ctx, 0, "setPageSize: the width"), ArgPageSide(ctx, 1, "setPageSize: the height")};
  const PageDimensions now = PageSizeOf(db);
  if (size.x == now.width && size.y == now.height) return 0;  // nothing to change, no step
  InterfacePtr<ICommand> command = NewCommand(kSetPageSizeCmdBoss, "setPageSize");
  InterfacePtr<IPointData> data(command, UseDefaultIID());
  if (!data) throw ScriptError("setPageSize: the host's command takes no size");
  data->Set(size);
  command->SetItemList(UIDList(UIDRef(db, kDocumentRootUID)));
  Process(command, "setPageSize");
  return 0;
}

}  // namespace

// Attaches the section to `app` and to the prototype that document views share. The number after
// each method is how many arguments Duktape hands over: missing ones arrive as undefined and extra
// ones are dropped, so index 0 exists in NewDocument even when a script passes nothing.
void InstallDocumentBindings(duk_context* ctx) {
  DefineMethods(ctx, Target::kApp, {{"newDocument", Guarded<NewDocument>, 1}, {"open", Guarded<Open>, 1}});
  DefineProperties(ctx, Target::kApp,
                   {{"documents", Guarded<Documents>, nullptr},
                    {"activeDocument", Guarded<GetActiveDocument>, Guarded<SetActiveDocument>}});
  DefineMethods(ctx, Target::kDocument,
                {{"save", Guarded<Save>, 1},
                 {"close", Guarded<Close>, 0},
                 {"undo", Guarded<Undo>, 0},
                 {"redo", Guarded<Redo>, 0},
                 {"addSpread", Guarded<AddSpread>, 0},
                 {"addMasterSpread", Guarded<AddMasterSpread>, 1},
                 {"setPageSize", Guarded<SetPageSize>, 2}});
  // These are getters without setters, so they are read only and worked out anew at each access; a
  // script that loops over doc.spreads does better to keep the array in a variable.
  DefineProperties(ctx, Target::kDocument,
                   {{"modified", Guarded<Modified>, nullptr},
                    {"undoName", Guarded<UndoName>, nullptr},
                    {"redoName", Guarded<RedoName>, nullptr},
                    {"spreads", Guarded<Spreads>, nullptr},
                    {"masterSpreads", Guarded<MasterSpreads>, nullptr},
                    {"pageSize", Guarded<PageSize>, nullptr}});
}

}  // namespace script
