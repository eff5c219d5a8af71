// The Linksets panel section: app.panel.show/hide/visible, the tree as the
// panel shows it (tree(), text()), expand/collapse/isOpen, the tree
// selection, the two buttons and resize. Everything goes through the host's
// panel manager and the panel's own widgets, so the labels and expanders are
// the ones the plug-in's widget manager filled in.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "app/script/Binding.h"
#include "app/script/Bindings.h"
#include "app/script/Views.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/session/Session.h"
#include "host/widgets/IButtonStateData.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/ITreeViewHierarchyAdapter.h"
#include "host/widgets/ITreeViewMgr.h"
#include "host/widgets/TreeViewPath.h"
#include "host/widgets/TreeViewRendering.h"
#include "host/widgets/UIDNodeID.h"
#include "model/resources/LinksetsID.h"
#include "ui/resources/LinksetsUIID.h"

namespace script {

namespace {

// Does not return null: it throws, with `call` as the prefix of the message. Handlers that reach a
// widget pass through here and so need the panel shown first; Show, Hide and Visible go straight
// to the panel manager and work without it.
IControlView* ShownPanel(const char* call) {
  IControlView* panel = Session::Get().Panels().ShownPanel(kLinksetsUIPanelActionID);
  if (!panel) throw ScriptError(std::string(call) + ": the Linksets panel is not shown (app.panel.show())");
  return panel;
}

// A panel without widget data and a panel without this widget end in the same error, so callers
// can use the result untested.
IControlView* PanelWidget(const char* call, WidgetID id) {
  InterfacePtr<IPanelControlData> widgets(ShownPanel(call), UseDefaultIID());
  IControlView* widget = widgets ? widgets->FindWidget(id) : nullptr;
  if (!widget) throw ScriptError(std::string(call) + ": the panel has no such widget");
  return widget;
}

IControlView* TreeView(const char* call) { return PanelWidget(call, kLinksetsUITreeViewWidgetID); }

// Names are compared exactly, so "Create" is refused.
WidgetID ButtonID(duk_context* ctx, duk_idx_t index, const char* call) {
  std::string name = ArgString(ctx, index, "the button");
  if (name == "create") return kLinksetsUICreateButtonWidgetID;
  if (name == "delete") return kLinksetsUIDeleteButtonWidgetID;
  throw ScriptError(std::string(call) + ": the button must be \"create\" or \"delete\", not \"" + name + "\"");
}

// A tree node's object: a spread, page item or linkset of the front document.
NodeID NodeArg(duk_context* ctx, duk_idx_t index, const char* what) {
  ViewKind kind;
  // `kind` is read only after ViewKindAt has succeeded; swapping the two tests would read it
  // unset.
  if (!ViewKindAt(ctx, index, &kind) || kind == ViewKind::kDocument)
    throw ScriptError(std::string(what) + " must be a spread, page item or linkset");
  ViewRef ref = GetView(ctx, index, kind, what);
  // The node is made from the UID alone, so a view of another document would otherwise point at
  // whatever object has the same number in the front one.
  if (ref.db != Session::Get().FrontDocument())
    throw ScriptError(std::string(what) + " must belong to the front document");
  return UIDNodeID::Create(ref.uid);
}

// Master spreads count as spreads. "item" is the fallback for every other class, including the
// invalid class used when there is no front document.
const char* NodeKind(IDataBase* db, UID uid) {
  const ClassID cls = db ? db->GetClass(uid) : kInvalidClass;
  if (cls == kSpreadBoss || cls == kMasterPagesBoss) return "spread";
  if (cls == kLinksetBoss) return "linkset";
  return "item";
}

// The tree as nested arrays, at any depth: the walk keeps its own stack, and
// the engine's value stack holds the arrays and objects being filled.
void PushTree(duk_context* ctx, const std::vector<TreeNodeView>& nodes) {
  IDataBase* db = Session::Get().FrontDocument();
  struct Frame {
    // Borrowed from the caller's tree, which must outlive the walk. `next` is the index of the
    // first child not yet visited.
    const std::vector<TreeNodeView>* nodes;
    std::size_t next;
  };
  std::vector<Frame> stack{{&nodes, 0}};
  duk_push_array(ctx);
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next == frame.nodes->size()) {
      stack.pop_back();
      // The outermost array belongs to no node object; it stays on the value stack as the result.
      if (stack.empty()) break;
      // [.. parent array, node object, children array]
      duk_put_prop_string(ctx, -2, "children");
      // `next` moved on when the child was taken, so the child's own index is one less: after the
      // first child `next` is 1 and the object goes to index 0.
      duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(stack.back().next - 1));
      continue;
    }
    const TreeNodeView& view = (*frame.nodes)[frame.next++];
    const UIDNodeID* node = UIDNodeID::From(view.node);
    const UID uid = node ? node->GetUID() : kInvalidUID;
    // Each open level keeps two values on the engine's stack, the node object and its children
    // array, so a deep tree must ask for room as it goes down.
    duk_require_stack(ctx, 4);
    duk_push_object(ctx);
    PushText(ctx, view.label);
    duk_put_prop_string(ctx, -2, "label");
    duk_push_string(ctx, NodeKind(db, uid));
    duk_put_prop_string(ctx, -2, "kind");
    duk_push_uint(ctx, uid.Get());
    duk_put_prop_string(ctx, -2, "uid");
    // Left on top for the next passes to fill; a node without children keeps it empty.
    duk_push_array(ctx);
    // The push may move the frames, so `frame` must not be used after it. `view` stays valid,
    // since it refers to the caller's vectors.
    stack.push_back({&view.children, 0});
  }
}

duk_ret_t Show(duk_context*) {
  std::string error;
  // The host's own reason is passed on when it gives one.
  if (!Session::Get().Panels().Show(kLinksetsUIPanelActionID, &error))
    throw ScriptError("panel.show: " + (error.empty() ? std::string("the Linksets panel can't be shown") : error));
  return 0;
}

duk_ret_t Hide(duk_context*) {
  Session::Get().Panels().Hide(kLinksetsUIPanelActionID);
  return 0;
}

duk_ret_t Visible(duk_context* ctx) {
  duk_push_boolean(ctx, Session::Get().Panels().IsShown(kLinksetsUIPanelActionID));
  return 1;
}

duk_ret_t Tree(duk_context* ctx) {
  // The temporary tree lives until the end of this statement, which the pointers kept in
  // PushTree's frames depend on.
  PushTree(ctx, TreeViewRendering::FullTree(TreeView("panel.tree")));
  return 1;
}

duk_ret_t Text(duk_context* ctx) {
  PushText(ctx, TreeViewRendering::ShownText(TreeView("panel.text")));
  return 1;
}

// Throws instead of returning null, so callers can use the result at once; TreeSelection does the
// same.
InterfacePtr<ITreeViewMgr> Rows(const char* call) {
  InterfacePtr<ITreeViewMgr> rows(TreeView(call), UseDefaultIID());
  if (!rows) throw ScriptError(std::string(call) + ": the tree view has no rows");
  return rows;
}

InterfacePtr<ITreeViewController> TreeSelection(const char* call) {
  InterfacePtr<ITreeViewController> selection(TreeView(call), UseDefaultIID());
  if (!selection) throw ScriptError(std::string(call) + ": the tree view has no selection");
  return selection;
}

duk_ret_t Expand(duk_context* ctx) {
  // The argument is checked before the panel, so a wrong node is reported even while the panel is
  // hidden.
  NodeID node = NodeArg(ctx, 0, "panel.expand's node");
  Rows("panel.expand")->ExpandNode(node);
  return 0;
}

duk_ret_t Collapse(duk_context* ctx) {
  NodeID node = NodeArg(ctx, 0, "panel.collapse's node");
  Rows("panel.collapse")->CollapseNode(node);
  return 0;
}

duk_ret_t IsOpen(duk_context* ctx) {
  NodeID node = NodeArg(ctx, 0, "panel.isOpen's node");
  duk_push_boolean(ctx, Rows("panel.isOpen")->IsNodeExpanded(node));
  return 1;
}

// A click (and shift-clicks) in the tree, as a user's pointer meets it: the
// path to each node is opened first (as panel.expand does), so that every
// selected node is shown; an object the tree does not hold is refused.
duk_ret_t SelectNodes(duk_context* ctx) {
  NodeIDList nodes;
  // The callback finds the current element on top of the value stack, hence -1. One bad element
  // stops the call before the tree is touched.
  ForEachElement(ctx, 0, "panel.selectNodes' nodes", [&](int) { nodes.push_back(NodeArg(ctx, -1, "each node")); });
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(TreeView("panel.selectNodes"), UseDefaultIID());
  InterfacePtr<ITreeViewMgr> rows = Rows("panel.selectNodes");
  if (!adapter) throw ScriptError("panel.selectNodes: the panel has no tree");
  // One path per node, all found before any row is opened, so a node that is not in the tree
  // leaves rows and selection as they were. An empty path has no closed node in it, and its back()
  // is therefore not taken.
  std::vector<NodeIDList> paths;
  for (const NodeID& node : nodes) {
    paths.emplace_back();
    if (!TreeViewPath::PathTo(adapter, node, &paths.back()))
      throw ScriptError("panel.selectNodes: " + node.Describe() + " is not in the tree");
  }
  // Expanding the lowest node above opens the whole path to it at once.
  for (const NodeIDList& path : paths)
    if (std::any_of(path.begin(), path.end(), [&](const NodeID& above) { return !rows->IsNodeExpanded(above); }))
      rows->ExpandNode(path.back());
  // Comes after the expanding, so the rows are open when the selection is set.
  TreeSelection("panel.selectNodes")->SetSelection(nodes, kTrue);
  return 0;
}

duk_ret_t SelectedNodes(duk_context* ctx) {
  NodeIDList nodes = TreeSelection("panel.selectedNodes")->GetSelectedItems();
  IDataBase* db = Session::Get().FrontDocument();
  duk_push_array(ctx);
  // Counts the views pushed, not the nodes seen, so a skipped node leaves no hole in the array.
  duk_uarridx_t at = 0;
  for (const NodeID& node : nodes) {
    const UIDNodeID* uidNode = UIDNodeID::From(node);
    if (!uidNode) continue;
    PushObjectView(ctx, db, uidNode->GetUID());
    duk_put_prop_index(ctx, -2, at++);
  }
  return 1;
}

duk_ret_t Press(duk_context* ctx) {
  // The button's name is resolved before the panel is looked up, so a wrong name is the first
  // error reported.
  InterfacePtr<IButtonStateData> button(PanelWidget("panel.press", ButtonID(ctx, 0, "panel.press")), UseDefaultIID());
  // A press the button's handler refused (an alert, a failed command) did no work.
  const std::uint64_t before = Session::Get().Processor().CommittedSteps();
  // The counter is read again only after Press() has returned true. With 5 steps before, a press
  // that commits one makes it 6 and gives true; still 5 gives false, as does a widget without
  // button state.
  duk_push_boolean(ctx, button && button->Press() && Session::Get().Processor().CommittedSteps() != before);
  return 1;
}

duk_ret_t ButtonEnabled(duk_context* ctx) {
  duk_push_boolean(ctx, PanelWidget("panel.buttonEnabled", ButtonID(ctx, 0, "panel.buttonEnabled"))->IsEnabled());
  return 1;
}

duk_ret_t Resize(duk_context* ctx) {
  const double width = ArgNumber(ctx, 0, "the width");
  const double height = ArgNumber(ctx, 1, "the height");
  // The finite tests are needed besides the sign tests, because NaN < 0 is false and NaN would
  // pass. Zero is accepted.
  if (!std::isfinite(width) || !std::isfinite(height) || width < 0 || height < 0)
    throw ScriptError("panel.resize: the size must be two finite numbers of at least 0");
  // Called for its error alone: a panel that is not shown is refused before Resize is asked.
  ShownPanel("panel.resize");
  auto taken = Session::Get().Panels().Resize(kLinksetsUIPanelActionID, {width, height});
  // The script gets the size that Resize reports, which need not be the one it passed.
  PushNumberArray(ctx, {taken->x, taken->y});
  return 1;
}

}  // namespace

void InstallPanelBindings(duk_context* ctx) {
  // Hangs the panel object on app as "panel". Storing it pops it and duk_pop removes app, so the
  // value stack ends as it began.
  PushTarget(ctx, Target::kApp);
  PushTarget(ctx, Target::kPanel);
  duk_put_prop_string(ctx, -2, "panel");
  duk_pop(ctx);
  // The number in each entry is the count of arguments the handler reads.
  DefineMethods(ctx, Target::kPanel,
                {{"show", Guarded<Show>, 0},
                 {"hide", Guarded<Hide>, 0},
                 {"tree", Guarded<Tree>, 0},
                 {"text", Guarded<Text>, 0},
                 {"expand", Guarded<Expand>, 1},
                 {"collapse", Guarded<Collapse>, 1},
                 {"isOpen", Guarded<IsOpen>, 1},
                 {"selectNodes", Guarded<SelectNodes>, 1},
                 {"press", Guarded<Press>, 1},
                 {"buttonEnabled", Guarded<ButtonEnabled>, 1},
                 {"resize", Guarded<Resize>, 2}});
  // These two are read without a call; selectedNodes builds a new array at every read.
  DefineProperties(ctx, Target::kPanel,
                   {{"visible", Guarded<Visible>, nullptr}, {"selectedNodes", Guarded<SelectedNodes>, nullptr}});
}

}  // namespace script
