// The layers section: the document's layers by name, the active layer and
// the layers the layout view hides and locks, new,
// renamed, deleted and reordered layers, the layer page items lie on and their
// stacking order; each change through the host's command as the studio's
// Layers list and Arrange menu run it (observers follow it; a refusal throws
// and changes nothing). Scripts name layers by their names, so the names
// they give must be distinct and not blank.
#include <algorithm>
#include <string>
#include <vector>

#include "app/script/Binding.h"
#include "app/script/Bindings.h"
#include "app/script/Commands.h"
#include "app/script/LayerNames.h"
#include "app/script/PageItemLists.h"
#include "app/script/Views.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IIntData.h"
#include "host/data/IStringData.h"
#include "host/data/IUIDData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IDocument.h"
#include "host/layout/LayerContents.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/commands/StackingOrder.h"
#include "host/selection/ActiveContext.h"
#include "host/selection/ILayoutView.h"
#include "host/session/Session.h"
#include "host/utils/ILayerUtils.h"
#include "host/utils/UtilsBoss.h"

namespace script {

namespace {

// The existing layer named by the string at `index`.
UID ArgLayer(duk_context* ctx, duk_idx_t index, IDataBase* db, const char* call) {
  const std::string name = ArgString(ctx, index, "the layer's name");
  const UID layer = LayerNamed(db, name);
  if (layer == kInvalidUID)
    throw ScriptError(std::string(call) + ": the document has no layer named \"" + name + "\"");
  return layer;
}

// A name at `index` for `layer` (kInvalidUID: a layer to be made): not blank,
// and no other layer's.
std::string ArgNewLayerName(duk_context* ctx, duk_idx_t index, IDataBase* db, UID layer, const char* call) {
  const std::string name = ArgString(ctx, index, "the layer's new name");
  // The host's rule: a name of spaces only is no name.
  if (name.find_first_not_of(" \t\r\n") == std::string::npos)
    throw ScriptError(std::string(call) + ": a layer name must not be empty or only spaces");
  for (UID other : Layers(db))
    if (other != layer && LayerName(db, other) == name)
      throw ScriptError(std::string(call) + ": a layer named \"" + name + "\" exists already");
  return name;
}

// A command of `cls` on `target` carrying a layer's name as given (never translated).
InterfacePtr<ICommand> LayerNameCommand(ClassID cls, IDataBase* db, UID target, const std::string& name,
                                        const char* call) {
  InterfacePtr<ICommand> command = NewCommand(cls, call);
  InterfacePtr<IStringData> text(command, UseDefaultIID());
  if (!text) throw ScriptError(std::string(call) + ": the host's command takes no name");
  PMString layerName(name);
  layerName.SetTranslatable(kFalse);
  text->Set(layerName);
  command->SetItemList(UIDList(UIDRef(db, target)));
  return command;
}

duk_ret_t DocumentLayers(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  std::vector<std::string> names;
  for (UID layer : Layers(db)) names.push_back(LayerName(db, layer));
  PushStringArray(ctx, names);
  return 1;
}

// The layer the document's layout view draws new items on (the studio's
// bold row); not a change of the document, so no undo step.
duk_ret_t GetActiveLayer(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  InterfacePtr<IDocument> document(db, kDocumentRootUID, UseDefaultIID());
  InterfacePtr<ILayerUtils> utils(UtilsBoss::QueryUtils<ILayerUtils>());
  InterfacePtr<IPMUnknown> layer(utils && document ? utils->QueryActiveLayer(document) : nullptr);
  PushText(ctx, layer ? LayerName(db, ::GetUID(layer)) : std::string());
  return 1;
}

duk_ret_t SetActiveLayer(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  const UID layer = ArgLayer(ctx, 0, db, "activeLayer");
  InterfacePtr<IDocument> document(db, kDocumentRootUID, UseDefaultIID());
  InterfacePtr<ILayerUtils> utils(UtilsBoss::QueryUtils<ILayerUtils>());
  if (!utils || !document || !utils->SetActiveLayer(document, layer))
    throw ScriptError("activeLayer: the document's layout view takes no active layer");
  return 0;
}

// The layers the document's layout view hides, or locks (the studio's eyes
// and padlocks): the view's, not the document's, so no undo step and nothing
// saved. The view's selection lets their items go.
enum class ViewState { kHidden, kLocked };

ILayoutView* ViewOf(IDataBase* db, const char* call) {
  ILayoutView* view = Session::Get().Context().ViewOf(db);
  if (!view) throw ScriptError(std::string(call) + ": the document has no layout view");
  return view;
}

bool Holds(ILayoutView* view, UID layer, ViewState state) {
  return state == ViewState::kHidden ? !view->IsLayerShown(layer) : view->IsLayerLocked(layer);
}

duk_ret_t GetLayersIn(duk_context* ctx, ViewState state, const char* call) {
  IDataBase* db = ThisDocument(ctx);
  ILayoutView* view = ViewOf(db, call);
  std::vector<std::string> names;
  for (UID layer : Layers(db))
    if (Holds(view, layer, state)) names.push_back(LayerName(db, layer));
  PushStringArray(ctx, names);
  return 1;
}

// The layers named hidden (or locked), every other layer of the document
// shown (or unlocked).
duk_ret_t SetLayersIn(duk_context* ctx, ViewState state, const char* call) {
  IDataBase* db = ThisDocument(ctx);
  ILayoutView* view = ViewOf(db, call);
  std::vector<UID> named;
  ForEachElement(ctx, 0, call, [&](int) { named.push_back(ArgLayer(ctx, -1, db, call)); });
  for (UID layer : Layers(db)) {
    const bool holds = std::find(named.begin(), named.end(), layer) != named.end();
    if (state == ViewState::kHidden)
      view->SetLayerShown(layer, !holds);
    else
      view->SetLayerLocked(layer, holds);
  }
  return 0;
}

duk_ret_t GetHiddenLayers(duk_context* ctx) { return GetLayersIn(ctx, ViewState::kHidden, "hiddenLayers"); }
duk_ret_t SetHiddenLayers(duk_context* ctx) { return SetLayersIn(ctx, ViewState::kHidden, "hiddenLayers"); }
duk_ret_t GetLockedLayers(duk_context* ctx) { return GetLayersIn(ctx, ViewState::kLocked, "lockedLayers"); }
duk_ret_t SetLockedLayers(duk_context* ctx) { return SetLayersIn(ctx, ViewState::kLocked, "lockedLayers"); }

duk_ret_t AddLayer(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  const std::string name = ArgNewLayerName(ctx, 0, db, kInvalidUID, "addLayer");
  Process(LayerNameCommand(kNewLayerCmdBoss, db, kDocumentRootUID, name, "addLayer"), "addLayer");
  return 0;
}

duk_ret_t RenameLayer(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  const UID layer = ArgLayer(ctx, 0, db, "renameLayer");
  const std::string name = ArgNewLayerName(ctx, 1, db, layer, "renameLayer");
  Process(LayerNameCommand(kRenameLayerCmdBoss, db, layer, name, "renameLayer"), "renameLayer");
  return 0;
}

// The layer's items go first, through the host's delete command (observers
// follow it: linksets lose those members), then the layer, as one step.
duk_ret_t DeleteLayer(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  const UID layer = ArgLayer(ctx, 0, db, "deleteLayer");
  if (Layers(db).size() < 2) throw ScriptError("deleteLayer: a document keeps at least one layer");
  UIDList items(db);
  for (UID item : LayerContents::TopItems(db, layer)) items.Append(item);
  InterfacePtr<ICommand> removeLayer = NewCommand(kDeleteLayerCmdBoss, "deleteLayer");
  removeLayer->SetItemList(UIDList(UIDRef(db, layer)));
  if (items.IsEmpty()) {
    Process(removeLayer, "deleteLayer");
    return 0;
  }
  InterfacePtr<ICommand> removeItems = NewCommand(kDeletePageItemCmdBoss, "deleteLayer");
  removeItems->SetItemList(items);
  ProcessAsOneStep({removeItems, removeLayer}, "Delete Layer", "deleteLayer");
  return 0;
}

// A layer moved to the place it has changes nothing and makes no step.
duk_ret_t MoveLayer(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  const UID layer = ArgLayer(ctx, 0, db, "moveLayer");
  const std::vector<UID> layers = Layers(db);
  const int index = ArgInt(ctx, 1, "the index", 0, static_cast<int>(layers.size()) - 1);
  if (layers[static_cast<std::size_t>(index)] == layer) return 0;
  InterfacePtr<ICommand> command = NewCommand(kMoveLayerCmdBoss, "moveLayer");
  InterfacePtr<IIntData> data(command, UseDefaultIID());
  if (!data) throw ScriptError("moveLayer: the host's command takes no index");
  data->Set(index);
  command->SetItemList(UIDList(UIDRef(db, layer)));
  Process(command, "moveLayer");
  return 0;
}

StackingOrder::Arrangement ArgArrangement(duk_context* ctx, duk_idx_t index) {
  const std::string how = ArgString(ctx, index, "how");
  if (how == "front") return StackingOrder::Arrangement::kBringToFront;
  if (how == "forward") return StackingOrder::Arrangement::kBringForward;
  if (how == "backward") return StackingOrder::Arrangement::kSendBackward;
  if (how == "back") return StackingOrder::Arrangement::kSendToBack;
  if (how == "forwardPastOverlap") return StackingOrder::Arrangement::kBringForwardPastOverlap;
  if (how == "backwardPastOverlap") return StackingOrder::Arrangement::kSendBackwardPastOverlap;
  throw ScriptError(
      "arrangeItems: how must be \"front\", \"forward\", \"backward\", \"back\", \"forwardPastOverlap\" or "
      "\"backwardPastOverlap\", not \"" + how + "\"");
}

duk_ret_t ArrangeItems(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  UIDList items = ArgItems(ctx, 0, db, "arrangeItems");
  const StackingOrder::Arrangement how = ArgArrangement(ctx, 1);
  InterfacePtr<ICommand> command = NewCommand(kArrangePageItemsCmdBoss, "arrangeItems");
  InterfacePtr<IIntData> data(command, UseDefaultIID());
  if (!data) throw ScriptError("arrangeItems: the host's command takes no arrangement");
  data->Set(static_cast<int32>(how));
  command->SetItemList(items);
  Process(command, "arrangeItems");
  return 0;
}

duk_ret_t MoveItemsToLayer(duk_context* ctx) {
  IDataBase* db = ThisDocument(ctx);
  UIDList items = ArgItems(ctx, 0, db, "moveItemsToLayer");
  const UID layer = ArgLayer(ctx, 1, db, "moveItemsToLayer");
  for (UID item : items.UIDs())
    if (IsKind(db, LayoutEditing::ParentOf(db, item), ViewKind::kPageItem))
      throw ScriptError("moveItemsToLayer: an item inside a group goes to a layer only with its group");
  InterfacePtr<ICommand> command = NewCommand(kMoveToLayerCmdBoss, "moveItemsToLayer");
  InterfacePtr<IUIDData> target(command, UseDefaultIID());
  if (!target) throw ScriptError("moveItemsToLayer: the host's command takes no layer");
  target->Set(layer);
  command->SetItemList(items);
  Process(command, "moveItemsToLayer");
  return 0;
}

}  // namespace

void InstallLayerBindings(duk_context* ctx) {
  DefineProperties(ctx, Target::kDocument,
                   {{"layers", Guarded<DocumentLayers>, nullptr},
                    {"activeLayer", Guarded<GetActiveLayer>, Guarded<SetActiveLayer>},
                    {"hiddenLayers", Guarded<GetHiddenLayers>, Guarded<SetHiddenLayers>},
                    {"lockedLayers", Guarded<GetLockedLayers>, Guarded<SetLockedLayers>}});
  DefineMethods(ctx, Target::kDocument,
                {{"addLayer", Guarded<AddLayer>, 1},
                 {"renameLayer", Guarded<RenameLayer>, 2},
                 {"deleteLayer", Guarded<DeleteLayer>, 1},
                 {"moveLayer", Guarded<MoveLayer>, 2},
                 {"arrangeItems", Guarded<ArrangeItems>, 2},
                 {"moveItemsToLayer", Guarded<MoveItemsToLayer>, 2}});
}

}  // namespace script
