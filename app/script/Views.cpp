/*
 * Turns document objects into script objects and back. PushRawView gives a new object three hidden
 * numbers (document number, kind, UID) and a prototype chosen by kind. GetView reads them back,
 * finds the database through the session and checks the object with IsKind before handing out a
 * pointer. Scripts thus hold numbers and never a database pointer, so a view may outlive its
 * object or document and fails only when used. InstallViews puts the shared members on the
 * prototypes.
 */
#include "app/script/Views.h"

#include "app/script/Binding.h"
#include "host/core/HostIDs.h"
#include "host/core/ObjectModel.h"
#include "host/db/IDataBase.h"
#include "host/session/Session.h"
#include "model/resources/LinksetsID.h"

namespace script {

namespace {

// Hidden properties (a leading 0xFF byte keeps them from scripts).
constexpr const char* kDocKey =
    "\xFF"
    "doc";
constexpr const char* kKindKey =
    "\xFF"
    "kind";
constexpr const char* kUIDKey =
    "\xFF"
    "uid";

Target TargetOf(ViewKind kind) {
  switch (kind) {
    case ViewKind::kDocument:
      return Target::kDocument;
    case ViewKind::kSpread:
      return Target::kSpread;
    case ViewKind::kPageItem:
      return Target::kPageItem;
    case ViewKind::kLinkset:
      return Target::kLinkset;
  }
  return Target::kDocument;
}

// Leaves exactly one new value, the view, on the stack. Each push puts a value above the object,
// which is then at -2, and each set or put call pops that value again. The UID isn't checked here;
// callers do that.
void PushRawView(duk_context* ctx, ViewKind kind, IDataBase* db, UID uid) {
  duk_push_object(ctx);
  PushTarget(ctx, TargetOf(kind));
  duk_set_prototype(ctx, -2);
  duk_push_uint(ctx, Session::Get().NumberOf(db));
  duk_put_prop_string(ctx, -2, kDocKey);
  duk_push_int(ctx, static_cast<int>(kind));
  duk_put_prop_string(ctx, -2, kKindKey);
  duk_push_uint(ctx, uid.Get());
  duk_put_prop_string(ctx, -2, kUIDKey);
}

// Duktape pushes undefined for a missing property, so the pop is due either way, and duk_get_uint
// gives 0 for anything that is no number. `present` tells a stored 0 from a missing one. A
// negative `index` is resolved before the push, so -1 means the caller's top value.
uint32 HiddenNumber(duk_context* ctx, duk_idx_t index, const char* key, bool* present) {
  duk_get_prop_string(ctx, index, key);
  *present = duk_is_number(ctx, -1);
  auto value = static_cast<uint32>(duk_get_uint(ctx, -1));
  duk_pop(ctx);
  return value;
}

// Reads the stored number without asking the document, so it still answers when the object is
// gone.
duk_ret_t Uid(duk_context* ctx) {
  duk_push_this(ctx);
  bool present = false;
  uint32 uid = HiddenNumber(ctx, -1, kUIDKey, &present);
  duk_push_uint(ctx, uid);
  return 1;
}

duk_ret_t ToString(duk_context* ctx) {
  duk_push_this(ctx);
  ViewKind kind;
  if (!ViewKindAt(ctx, -1, &kind)) throw ScriptError("toString called on an object that is no view");
  bool present = false;
  uint32 uid = HiddenNumber(ctx, -1, kUIDKey, &present);
  std::string text = kind == ViewKind::kDocument ? std::string("[Document]")
                                                 : "[" + std::string(KindName(kind)) + " " + std::to_string(uid) + "]";
  PushText(ctx, text);
  return 1;
}

duk_ret_t Equals(duk_context* ctx) {
  duk_push_this(ctx);
  ViewKind a, b;
  bool same = false;
  // An argument that is missing, no view or of another kind makes the answer false, not an error.
  // ViewKindAt has to succeed for both before `a` and `b` are compared, since it leaves them unset
  // on failure.
  if (ViewKindAt(ctx, -1, &a) && !IsMissing(ctx, 0) && ViewKindAt(ctx, 0, &b) && a == b) {
    bool present = false;
    same = HiddenNumber(ctx, -1, kDocKey, &present) == HiddenNumber(ctx, 0, kDocKey, &present) &&
           HiddenNumber(ctx, -1, kUIDKey, &present) == HiddenNumber(ctx, 0, kUIDKey, &present);
  }
  duk_push_boolean(ctx, same);
  return 1;
}

}  // namespace

const char* KindName(ViewKind kind) {
  switch (kind) {
    case ViewKind::kDocument:
      return "Document";
    case ViewKind::kSpread:
      return "Spread";
    case ViewKind::kPageItem:
      return "PageItem";
    case ViewKind::kLinkset:
      return "Linkset";
  }
  return "";
}

// IsValidUID comes first, so the class is only asked for a UID the database knows. The document is
// recognised by its root UID, the other kinds by class, derived classes included.
bool IsKind(IDataBase* db, UID uid, ViewKind kind) {
  if (!db || !db->IsValidUID(uid)) return false;
  const ClassRegistry& classes = db->Model().Classes();
  ClassID cls = db->GetClass(uid);
  switch (kind) {
    case ViewKind::kDocument:
      return uid == kDocumentRootUID;
    case ViewKind::kSpread:
      return classes.IsA(cls, kSpreadBoss);
    case ViewKind::kPageItem:
      return classes.IsA(cls, kPageItemBaseBoss);
    case ViewKind::kLinkset:
      return classes.IsA(cls, kLinksetBoss);
  }
  return false;
}

void PushDocument(duk_context* ctx, IDataBase* db) {
  if (!db) {
    duk_push_null(ctx);
    return;
  }
  PushRawView(ctx, ViewKind::kDocument, db, kDocumentRootUID);
}

void PushView(duk_context* ctx, ViewKind kind, IDataBase* db, UID uid) {
  if (!db || uid == kInvalidUID) {
    duk_push_null(ctx);
    return;
  }
  PushRawView(ctx, kind, db, uid);
}

// The first kind that matches wins. A null `db` matches none, so it ends in `null` as well.
void PushObjectView(duk_context* ctx, IDataBase* db, UID uid) {
  for (ViewKind kind : {ViewKind::kSpread, ViewKind::kPageItem, ViewKind::kLinkset})
    if (IsKind(db, uid, kind)) return PushView(ctx, kind, db, uid);
  duk_push_null(ctx);
}

bool ViewKindAt(duk_context* ctx, duk_idx_t index, ViewKind* kind) {
  if (!duk_is_object(ctx, index)) return false;
  bool present = false;
  uint32 value = HiddenNumber(ctx, index, kKindKey, &present);
  // kLinkset must stay the last enumerator for this range check: 3 passes and 4 is refused, which
  // keeps the cast below within the enum.
  if (!present || value > static_cast<uint32>(ViewKind::kLinkset)) return false;
  *kind = static_cast<ViewKind>(value);
  return true;
}

// Checks in order: a view of the right kind, an open document, an object that still exists. Each
// failure throws its own message, so a returned ViewRef has a non-null `db`.
ViewRef GetView(duk_context* ctx, duk_idx_t index, ViewKind kind, const char* what) {
  bool pushedThis = index == DUK_INVALID_INDEX;
  if (pushedThis) {
    duk_push_this(ctx);
    index = -1;
  }
  ViewKind actual;
  bool isView = ViewKindAt(ctx, index, &actual);
  bool present = false;
  uint32 number = isView ? HiddenNumber(ctx, index, kDocKey, &present) : 0;
  UID uid(isView ? HiddenNumber(ctx, index, kUIDKey, &present) : 0);
  // Popped before the first throw, so the stack is as the caller left it on every way out.
  if (pushedThis) duk_pop(ctx);
  if (!isView || actual != kind) throw ScriptError(std::string(what) + " must be a " + KindName(kind));
  IDataBase* db = Session::Get().ByNumber(number);
  if (!db)
    throw ScriptError(kind == ViewKind::kDocument ? std::string(what) + " is closed"
                                                  : std::string(what) + ": its document is closed");
  if (!IsKind(db, uid, kind))
    throw ScriptError(std::string(what) + ": the " + KindName(kind) + " " + std::to_string(uid.Get()) +
                      " no longer exists");
  return {db, uid};
}

IDataBase* GetDocument(duk_context* ctx, duk_idx_t index, const char* what) {
  return GetView(ctx, index, ViewKind::kDocument, what).db;
}

ViewRef ThisView(duk_context* ctx, ViewKind kind) { return GetView(ctx, DUK_INVALID_INDEX, kind, KindName(kind)); }

IDataBase* ThisDocument(duk_context* ctx) { return GetDocument(ctx, DUK_INVALID_INDEX, "the document"); }

void InstallViews(duk_context* ctx) {
  for (Target target : {Target::kSpread, Target::kPageItem, Target::kLinkset})
    DefineProperties(ctx, target, {{"uid", Uid, nullptr}});
  // ToString throws ScriptError for a foreign `this`, so it goes through Guarded; Equals has no
  // throw of its own.
  for (Target target : {Target::kDocument, Target::kSpread, Target::kPageItem, Target::kLinkset})
    DefineMethods(ctx, target, {{"toString", Guarded<ToString>, 0}, {"equals", Equals, 1}});
}

}  // namespace script
