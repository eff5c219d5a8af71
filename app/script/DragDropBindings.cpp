// The drag-and-drop section: app.panel.dragNodes and app.dragSelection. Each
// call is one pointer gesture through the host's drag-and-drop controller:
// press on a row of the tree (or on the first selected page item), move onto
// the target row or button, where its accept test decides, and let go.
#include <algorithm>
#include <string>

#include "app/script/Binding.h"
#include "app/script/Bindings.h"
#include "app/script/Views.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/dragdrop/DragGesture.h"
#include "host/dragdrop/IDragDropSource.h"
#include "host/dragdrop/IDragDropTarget.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ISelectionManager.h"
#include "host/session/Session.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/ITreeViewMgr.h"
#include "host/widgets/UIDNodeID.h"
#include "ui/resources/LinksetsUIID.h"

namespace script {

namespace {

IControlView* PanelWidget(const std::string& call, WidgetID id) {
  IControlView* panel = Session::Get().Panels().ShownPanel(kLinksetsUIPanelActionID);
  if (!panel) throw ScriptError(call + ": the Linksets panel is not shown (app.panel.show())");
  InterfacePtr<IPanelControlData> widgets(panel, UseDefaultIID());
  IControlView* widget = widgets ? widgets->FindWidget(id) : nullptr;
  if (!widget) throw ScriptError(call + ": the panel has no such widget");
  return widget;
}

// The row widget of a node the tree shows; rows exist only for shown nodes.
IControlView* ShownRow(const std::string& call, const NodeID& node) {
  InterfacePtr<ITreeViewMgr> rows(PanelWidget(call, kLinksetsUITreeViewWidgetID), UseDefaultIID());
  IControlView* row = rows ? rows->GetNodeWidget(node) : nullptr;
  if (!row) throw ScriptError(call + ": the node " + node.Describe() + " is not shown (expand its parent first)");
  return row;
}

// The widget the pointer lets go over: "delete" or "create" for the panel's
// buttons, else a tree node's object (a spread, linkset or page item of the
// front document) whose row is shown.
IControlView* DropWidget(duk_context* ctx, duk_idx_t index, const std::string& call) {
  if (duk_is_string(ctx, index)) {
    std::string name = ArgString(ctx, index, "the target");
    if (name == "delete") return PanelWidget(call, kLinksetsUIDeleteButtonWidgetID);
    if (name == "create") return PanelWidget(call, kLinksetsUICreateButtonWidgetID);
    throw ScriptError(call + ": the target must be a tree node's object, \"delete\" or \"create\", not \"" + name +
                      "\"");
  }
  ViewKind kind;
  if (!ViewKindAt(ctx, index, &kind) || kind == ViewKind::kDocument)
    throw ScriptError(call + ": the target must be a spread, page item or linkset, \"delete\" or \"create\"");
  ViewRef ref = GetView(ctx, index, kind, "the target");
  if (ref.db != Session::Get().FrontDocument())
    throw ScriptError(call + ": the target must belong to the front document");
  return ShownRow(call, UIDNodeID::Create(ref.uid));
}

bool Drag(IDragDropSource* source, IControlView* over) {
  InterfacePtr<IDragDropTarget> target(over, UseDefaultIID());
  DragGesture::Result result = DragGesture::Drag(source, {}, {{target.get(), {}}});
  // A drop that changed nothing answers failure: nothing was done.
  return result.accepted && result.dropped && result.dropResult == kSuccess;
}

// Of `nodes`, the one whose row comes first; the first of them when none is shown.
NodeID FirstInTreeOrder(const std::string& call, const NodeIDList& nodes) {
  InterfacePtr<ITreeViewMgr> rows(PanelWidget(call, kLinksetsUITreeViewWidgetID), UseDefaultIID());
  for (int32 row = 0; rows && row < rows->GetRowCount(); ++row)
    if (std::find(nodes.begin(), nodes.end(), rows->GetRowNode(row)) != nodes.end()) return rows->GetRowNode(row);
  return nodes.front();
}

// Presses on the row of the first selected node in tree order and drags the
// selection.
duk_ret_t DragNodes(duk_context* ctx) {
  const std::string call = "panel.dragNodes";
  InterfacePtr<ITreeViewController> selection(PanelWidget(call, kLinksetsUITreeViewWidgetID), UseDefaultIID());
  NodeIDList nodes = selection ? selection->GetSelectedItems() : NodeIDList();
  if (nodes.empty()) throw ScriptError(call + ": no tree node is selected (app.panel.selectNodes)");
  IControlView* over = DropWidget(ctx, 0, call);
  InterfacePtr<IDragDropSource> source(ShownRow(call, FirstInTreeOrder(call, nodes)), UseDefaultIID());
  duk_push_boolean(ctx, Drag(source, over));
  return 1;
}

// Presses on the first selected page item: its own drag source (the
// plug-in's), or with {source: "host"} the host's own page-item drag.
duk_ret_t DragSelection(duk_context* ctx) {
  const std::string call = "dragSelection";
  RequireObjectOrMissing(ctx, 1, "dragSelection's options");
  bool hostOwn = false;
  if (HasOption(ctx, 1, "source")) {
    duk_get_prop_string(ctx, 1, "source");
    std::string source = duk_is_string(ctx, -1) ? ArgString(ctx, -1, "the source") : "";
    duk_pop(ctx);
    if (source != "host" && source != "plugin") throw ScriptError(call + ": the source must be \"plugin\" or \"host\"");
    hostOwn = source == "host";
  }
  ISelectionManager* layout = Session::Get().ActiveContextInterface()->GetContextSelection();
  UIDList items = layout->GetSelectedPageItems();
  if (items.IsEmpty()) throw ScriptError(call + ": nothing is selected on the layout (app.select)");
  IControlView* over = DropWidget(ctx, 0, call);
  InterfacePtr<IDragDropSource> source(DragGesture::QueryPageItemSource(items.GetRef(0), hostOwn));
  duk_push_boolean(ctx, Drag(source, over));
  return 1;
}

}  // namespace

void InstallDragDropBindings(duk_context* ctx) {
  DefineMethods(ctx, Target::kPanel, {{"dragNodes", Guarded<DragNodes>, 1}});
  DefineMethods(ctx, Target::kApp, {{"dragSelection", Guarded<DragSelection>, 2}});
}

}  // namespace script
