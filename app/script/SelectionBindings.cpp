// The layout selection section: app.select, app.selection, app.createLinkset
// and app.activeSpread, through the active context's selection and view, as
// the user's clicks and the layout view's scrolling reach them.
#include "app/script/Binding.h"
#include "app/script/Bindings.h"
#include "app/script/Views.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ISelectionManager.h"
#include "host/session/Session.h"
#include "model/suite/ILinksetsLayoutSelectionSuite.h"

namespace script {

namespace {

// Looked up anew on each call and not kept, as the active context can change; Select asks for it
// after setting the front document.
ISelectionManager* ContextSelection() { return Session::Get().ActiveContextInterface()->GetContextSelection(); }

// Selecting items of a document that is not in front brings it to the front,
// as a click into its window does; an empty list deselects the front one's.
duk_ret_t Select(duk_context* ctx) {
  // Starts without a database; the first item supplies it and the later ones are compared with it.
  // With items from documents A, A and B the third throws, before the front document or the
  // selection has been touched.
  UIDList items;
  ForEachElement(ctx, 0, "the items", [&](int) {
    ViewRef item = GetView(ctx, -1, ViewKind::kPageItem, "each item");
    if (items.GetDataBase() && items.GetDataBase() != item.db)
      throw ScriptError("the items must belong to one document");
    if (!items.GetDataBase()) items = UIDList(item.db);
    items.Append(item.uid);
  });
  Session& session = Session::Get();
  // An empty list names no document, so the front one has to exist.
  if (items.IsEmpty()) {
    if (!session.FrontDocument()) throw ScriptError("select: no document is open");
    ContextSelection()->DeselectAll();
    return 0;
  }
  // Comes before the selection is fetched, so that the items are selected in the context of their
  // own document.
  session.SetFrontDocument(items.GetDataBase());
  if (!ContextSelection()->SelectPageItems(items, ISelectionManager::kReplace, ISelectionManager::kScrollIntoView))
    throw ScriptError("select: the layout selection refused the items");
  return 0;
}

// Builds a new array on each read: a script that changes it does not change the selection, and an
// array read earlier does not follow later clicks.
duk_ret_t Selection(duk_context* ctx) {
  UIDList selected = ContextSelection()->GetSelectedPageItems();
  duk_push_array(ctx);
  for (int32 i = 0; i < selected.Length(); ++i) {
    PushView(ctx, ViewKind::kPageItem, selected.GetDataBase(), selected[i]);
    // Takes the view off the stack, leaving the array on top for the next round.
    duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(i));
  }
  return 1;
}

duk_ret_t CreateLinkset(duk_context* ctx) {
  // The suite is queried on the selection itself, so it is there only if something has added it;
  // the number it returns goes to the script unchanged.
  InterfacePtr<ILinksetsLayoutSelectionSuite> suite(ContextSelection(), UseDefaultIID());
  if (!suite)
    throw ScriptError("createLinkset: the layout selection has no linkset suite (the Linksets plug-in is not loaded)");
  duk_push_int(ctx, suite->CreateLinkset());
  return 1;
}

duk_ret_t GetActiveSpread(duk_context* ctx) {
  ILayoutView* view = Session::Get().ActiveContextInterface()->GetContextView();
  // Without a layout view the null reference goes through the same PushView call.
  UIDRef spread = view ? view->GetCurrentSpreadRef() : UIDRef::gNull;
  PushView(ctx, ViewKind::kSpread, spread.GetDataBase(), spread.GetUID());
  return 1;
}

duk_ret_t SetActiveSpread(duk_context* ctx) {
  ViewRef spread = GetView(ctx, 0, ViewKind::kSpread, "activeSpread");
  // ShowSpread gets a bare UID, which identifies a spread only within its database, so the
  // document must be compared first.
  if (spread.db != Session::Get().FrontDocument())
    throw ScriptError("activeSpread must be a spread of the front document");
  ILayoutView* view = Session::Get().ActiveContextInterface()->GetContextView();
  if (!view || !view->ShowSpread(spread.uid)) throw ScriptError("activeSpread: the layout view can't show that spread");
  return 0;
}

}  // namespace

// The functions report failures by throwing ScriptError, so each is registered through Guarded. A
// null setter leaves `selection` readable only; scripts change it with select.
void InstallSelectionBindings(duk_context* ctx) {
  DefineMethods(ctx, Target::kApp, {{"select", Guarded<Select>, 1}, {"createLinkset", Guarded<CreateLinkset>, 0}});
  DefineProperties(ctx, Target::kApp,
                   {{"selection", Guarded<Selection>, nullptr},
                    {"activeSpread", Guarded<GetActiveSpread>, Guarded<SetActiveSpread>}});
}

}  // namespace script
