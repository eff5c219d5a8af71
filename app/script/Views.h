// Live views: the objects scripts hold for documents, spreads, page items and
// linksets. A view stores only its document's number and the object's UID;
// every property read asks the document again, and a view whose object is
// gone (or whose document is closed) throws a clear error when used.
#pragma once

#include <string>

#include <duktape.h>

#include "host/db/UID.h"

class IDataBase;

namespace script {

enum class ViewKind { kDocument, kSpread, kPageItem, kLinkset };

struct ViewRef {
  IDataBase* db = nullptr;
  UID uid;
};

// Pushes a view (`null` for kInvalidUID).
void PushDocument(duk_context* ctx, IDataBase* db);
void PushView(duk_context* ctx, ViewKind kind, IDataBase* db, UID uid);
// The view kind for an object of `db`: a spread, page item or linkset; pushes
// `null` for an object that is none of these.
void PushObjectView(duk_context* ctx, IDataBase* db, UID uid);

// The view at `index` (`this` is DUK_INVALID_INDEX), checked: it must be a
// view of `kind` whose object still exists. `what` names it in errors.
ViewRef GetView(duk_context* ctx, duk_idx_t index, ViewKind kind, const char* what);
IDataBase* GetDocument(duk_context* ctx, duk_idx_t index, const char* what);
ViewRef ThisView(duk_context* ctx, ViewKind kind);
IDataBase* ThisDocument(duk_context* ctx);
// The kind of the view at `index`, or false when it is no view.
bool ViewKindAt(duk_context* ctx, duk_idx_t index, ViewKind* kind);

// Whether `uid` of `db` is an object of the kind.
bool IsKind(IDataBase* db, UID uid, ViewKind kind);
const char* KindName(ViewKind kind);

// Installs the views' common members (uid, toString, equals).
void InstallViews(duk_context* ctx);

}  // namespace script
