// The linksets section: read-only views of the document's linkset data, read
// through the model's public interfaces by number, and doc.dump().
#include <string>

#include "app/script/Binding.h"
#include "app/script/Bindings.h"
#include "app/script/Views.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/data/IStringData.h"
#include "host/data/IUIDData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IMasterSpreadName.h"
#include "host/layout/ISpreadList.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/manager/ILinksetsManager.h"

namespace script {

namespace {

void PushItemList(duk_context* ctx, IDataBase* db, UID owner) {
  InterfacePtr<ILinksetsItemListData> list(db, owner, UseDefaultIID());
  duk_push_array(ctx);
  for (int32 i = 0; list && i < list->GetCount(); ++i) {
    // The view lies on top of the array, which is why the array is at -2 below; storing the view
    // pops it and the next pass finds the array on top again.
    PushObjectView(ctx, db, list->GetItem(i));
    duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(i));
  }
}

// An empty string is the answer both for an empty name and for an object without name data.
std::string LinksetName(IDataBase* db, UID linkset) {
  InterfacePtr<IStringData> name(db, linkset, UseDefaultIID());
  return name ? name->GetString().Translated().GetUTF8() : std::string();
}

// The UID is returned as stored, with no check that it still names a spread: Spread() tests it,
// while Dump() prints whatever is there.
UID RecordedSpread(IDataBase* db, UID linkset) {
  InterfacePtr<IUIDData> spread(db, linkset, UseDefaultIID());
  return spread ? spread->GetUID() : kInvalidUID;
}

duk_ret_t DocumentLinksets(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  // The document's list hangs on the root object and holds references, so each entry needs
  // GetUID(), unlike the plain UIDs of an item list.
  InterfacePtr<ILinksetsGroupListData> list(db, kDocumentRootUID, UseDefaultIID());
  duk_push_array(ctx);
  for (int32 i = 0; list && i < list->GetCount(); ++i) {
    PushObjectView(ctx, db, list->GetLinksetRef(i).GetUID());
    duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(i));
  }
  return 1;
}

duk_ret_t SpreadLinksets(duk_context* ctx) {
  ViewRef spread = ThisView(ctx, ViewKind::kSpread);
  PushItemList(ctx, spread.db, spread.uid);
  return 1;
}

duk_ret_t Name(duk_context* ctx) {
  ViewRef linkset = ThisView(ctx, ViewKind::kLinkset);
  std::string name = LinksetName(linkset.db, linkset.uid);
  PushText(ctx, name);
  return 1;
}

duk_ret_t Spread(duk_context* ctx) {
  ViewRef linkset = ThisView(ctx, ViewKind::kLinkset);
  UID spread = RecordedSpread(linkset.db, linkset.uid);
  // A recorded UID that is stale or names something else, say a page item, is replaced by
  // kInvalidUID, so it is not handed out as a Spread view.
  PushView(ctx, ViewKind::kSpread, linkset.db, IsKind(linkset.db, spread, ViewKind::kSpread) ? spread : kInvalidUID);
  return 1;
}

duk_ret_t Members(duk_context* ctx) {
  ViewRef linkset = ThisView(ctx, ViewKind::kLinkset);
  PushItemList(ctx, linkset.db, linkset.uid);
  return 1;
}

duk_ret_t Parent(duk_context* ctx) {
  ViewRef linkset = ThisView(ctx, ViewKind::kLinkset);
  InterfacePtr<ILinksetsManager> manager(linkset.db, kDocumentRootUID, UseDefaultIID());
  // Throwing keeps this case apart from a linkset that has no parent.
  if (!manager) throw ScriptError("linkset.parent: the document has no linkset manager");
  PushView(ctx, ViewKind::kLinkset, linkset.db, manager->GetParentLinkset(linkset.uid));
  return 1;
}

// "item 7", "linkset 12", "spread 3", ... for an entry of a list.
std::string Describe(IDataBase* db, UID uid) {
  // The order matters: the invalid UID and then stale ones are sorted out before any kind is asked
  // for. A UID 40 that the database no longer holds gives "missing 40".
  if (uid == kInvalidUID) return "none";
  if (!db->IsValidUID(uid)) return "missing " + std::to_string(uid.Get());
  if (uid == kDocumentRootUID) return "document";
  const char* kind = IsKind(db, uid, ViewKind::kLinkset)    ? "linkset "
                     : IsKind(db, uid, ViewKind::kPageItem) ? "item "
                     : IsKind(db, uid, ViewKind::kSpread)   ? "spread "
                                                            : "object ";
  return kind + std::to_string(uid.Get());
}

// `empty` is the whole text for a missing list as well as for one with no entries, so each caller
// picks its own wording.
std::string DescribeList(IDataBase* db, UID owner, const char* empty) {
  InterfacePtr<ILinksetsItemListData> list(db, owner, UseDefaultIID());
  if (!list || list->GetCount() == 0) return empty;
  std::string text;
  // The separator goes before every entry but the first: linkset 12 and item 7 give "linkset 12,
  // item 7".
  for (int32 i = 0; i < list->GetCount(); ++i) text += (i ? ", " : "") + Describe(db, list->GetItem(i));
  return text;
}

// `which` picks one of the two spread lists on the document root; lines are appended to what `out`
// already holds.
void DumpSpreads(IDataBase* db, PMIID which, std::string* out) {
  InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, which);
  for (int32 i = 0; spreads && i < spreads->GetSpreadCount(); ++i) {
    UID uid = spreads->GetNthSpreadUID(i);
    // The label counts from 1 while the number before it is the UID: a first spread with UID 30
    // and an empty list gives "spread 30 (spread 1): no linksets".
    std::string label = "spread " + std::to_string(i + 1);
    if (InterfacePtr<IMasterSpreadName> master(db, uid, UseDefaultIID()); master) {
      PMString name;
      master->GetName(&name);
      label = "master " + name.GetUTF8();
    }
    *out += "spread " + std::to_string(uid.Get()) + " (" + label + "): " + DescribeList(db, uid, "no linksets") + "\n";
  }
}

// Every list as stored, one line each; walks nothing, so damaged lists
// (cycles, stale UIDs) show as they are.
duk_ret_t Dump(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  InterfacePtr<ILinksetsGroupListData> list(db, kDocumentRootUID, UseDefaultIID());
  // A missing list counts as 0, which also keeps the loop below from using the null pointer.
  int32 count = list ? list->GetCount() : 0;
  std::string out = "document: " + std::to_string(count) + (count == 1 ? " linkset\n" : " linksets\n");
  for (int32 i = 0; i < count; ++i) {
    UID uid = list->GetLinksetRef(i).GetUID();
    // A bad entry still gets its line, but its name, spread and members are not read.
    if (!IsKind(db, uid, ViewKind::kLinkset)) {
      out += Describe(db, uid) + ": not a linkset\n";
      continue;
    }
    out += "linkset " + std::to_string(uid.Get()) + " \"" + LinksetName(db, uid) +
           "\": " + Describe(db, RecordedSpread(db, uid)) + "; members: " + DescribeList(db, uid, "none") + "\n";
  }
  // Spreads come first, then masters, both after the linkset lines.
  DumpSpreads(db, IID_ISPREADLIST, &out);
  DumpSpreads(db, IID_IMASTERSPREADLIST, &out);
  PushText(ctx, out);
  return 1;
}

}  // namespace

// Document and spread each get a "linksets" property with its own handler: the first reads the
// document-wide list, the second just that spread's entries. Dump is a method, so scripts have to
// call it.
void InstallLinksetBindings(duk_context* ctx) {
  DefineProperties(ctx, Target::kDocument, {{"linksets", Guarded<DocumentLinksets>, nullptr}});
  DefineMethods(ctx, Target::kDocument, {{"dump", Guarded<Dump>, 0}});
  DefineProperties(ctx, Target::kSpread, {{"linksets", Guarded<SpreadLinksets>, nullptr}});
  DefineProperties(ctx, Target::kLinkset,
                   {{"name", Guarded<Name>, nullptr},
                    {"spread", Guarded<Spread>, nullptr},
                    {"members", Guarded<Members>, nullptr},
                    {"parent", Guarded<Parent>, nullptr}});
}

}  // namespace script
