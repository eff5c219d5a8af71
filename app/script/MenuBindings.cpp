// The menus section: app.menu and app.invoke, and the tree's pointer
// gestures and inline rename (app.panel.doubleClick, rightClick, rename,
// mayEdit). Menus are built and chosen through the host's menu manager with
// the widget a user opens them from: none for the layout context menu, the
// panel for its menu, the tree view (by a right click) for the tree-node
// context menu; the gestures are pointer events delivered to the panel's
// widgets and the inline edit is the host's.
#include <algorithm>

#include "app/script/Binding.h"
#include "app/script/Bindings.h"
#include "app/script/Views.h"
#include "host/actions/MenuManager.h"
#include "host/core/InterfacePtr.h"
#include "host/session/Session.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/IPanelMenuData.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/ITreeViewHierarchyAdapter.h"
#include "host/widgets/ITreeViewMgr.h"
#include "host/widgets/InLineEdit.h"
#include "host/widgets/UIDNodeID.h"
#include "host/widgets/WidgetEvents.h"
#include "ui/resources/LinksetsUIID.h"

namespace script {

namespace {

constexpr const char* kLayoutContextMenu = "RtMouseLayout";
constexpr const char* kWindowMenu = "Main:&Window";

IControlView* Panel(const std::string& call) {
  IControlView* panel = Session::Get().Panels().ShownPanel(kLinksetsUIPanelActionID);
  if (!panel) throw ScriptError(call + ": the Linksets panel is not shown (app.panel.show())");
  return panel;
}

IControlView* TreeView(const std::string& call) {
  InterfacePtr<IPanelControlData> widgets(Panel(call), UseDefaultIID());
  IControlView* tree = widgets ? widgets->FindWidget(kLinksetsUITreeViewWidgetID) : nullptr;
  if (!tree) throw ScriptError(call + ": the panel has no tree view");
  return tree;
}

// The name of the panel's own menu, as its panel record gives it.
std::string PanelMenuName(IControlView* panel) {
  InterfacePtr<IPanelMenuData> menu(panel, UseDefaultIID());
  return menu ? menu->GetMenuName().GetUTF8() : std::string();
}

// A right-button press on the tree view; the menu it opened, or nullptr.
const ShownContextMenu* RightClickTree(const std::string& call) {
  MenuManager& menus = Session::Get().Menus();
  menus.CloseContextMenu();
  WidgetEvents::Send(TreeView(call), MouseEvent(MouseEvent::kRButtonDn, {}));
  return menus.OpenContextMenu();
}

void PushItems(duk_context* ctx, const std::vector<MenuItem>& items) {
  duk_push_array(ctx);
  for (std::size_t i = 0; i < items.size(); ++i) {
    duk_push_object(ctx);
    PushText(ctx, items[i].text);
    duk_put_prop_string(ctx, -2, "text");
    duk_push_boolean(ctx, items[i].IsEnabled());
    duk_put_prop_string(ctx, -2, "enabled");
    if (items[i].IsChecked()) {
      duk_push_true(ctx);
      duk_put_prop_string(ctx, -2, "checked");
    }
    duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(i));
  }
}

duk_ret_t Menu(duk_context* ctx) {
  const std::string name = ArgString(ctx, 0, "the menu name");
  MenuManager& menus = Session::Get().Menus();
  if (name == "LinksetsTree") {
    const ShownContextMenu* shown = RightClickTree("menu");
    PushItems(ctx, shown ? shown->items : std::vector<MenuItem>{});
    menus.CloseContextMenu();
    return 1;
  }
  std::string path = name;
  IControlView* widget = nullptr;
  if (name == "LinksetsPanel") {
    widget = Panel("menu");
    path = PanelMenuName(widget);
  }
  std::vector<std::string> known = menus.MenuPaths();
  if (std::find(known.begin(), known.end(), path) == known.end())
    throw ScriptError("menu: there is no menu \"" + name + "\"");
  PushItems(ctx, menus.BuildMenu(path, {}, widget));
  return 1;
}

bool HasEntry(const std::vector<MenuItem>& items, const std::string& text) {
  return std::any_of(items.begin(), items.end(), [&](const MenuItem& i) { return !i.separator && i.text == text; });
}

duk_ret_t Invoke(duk_context* ctx) {
  const std::string text = ArgString(ctx, 0, "the entry");
  const std::string from = ArgString(ctx, 1, "the menu (\"layout\", \"panel\", \"tree\" or \"window\")");
  MenuManager& menus = Session::Get().Menus();
  auto missing = [&](const char* menu) {
    return ScriptError("invoke: the " + std::string(menu) + " has no entry \"" + text + "\"");
  };
  if (from == "tree") {
    const ShownContextMenu* shown = RightClickTree("invoke");
    if (!shown) {
      duk_push_false(ctx);  // no document: the right click opened nothing
      return 1;
    }
    if (!HasEntry(shown->items, text)) {
      menus.CloseContextMenu();
      throw missing("tree-node context menu");
    }
    duk_push_boolean(ctx, menus.ChooseFromContextMenu(text));
    return 1;
  }
  std::string path;
  IControlView* widget = nullptr;
  const char* menuName = nullptr;
  if (from == "layout") {
    path = kLayoutContextMenu;
    menuName = "layout context menu";
  } else if (from == "panel") {
    widget = Panel("invoke");
    path = PanelMenuName(widget);
    menuName = "panel menu";
  } else if (from == "window") {
    path = kWindowMenu;
    menuName = "Window menu";
  } else {
    throw ScriptError("invoke: the menu must be \"layout\", \"panel\", \"tree\" or \"window\", not \"" + from + "\"");
  }
  if (!HasEntry(menus.BuildMenu(path, {}, widget), text)) throw missing(menuName);
  duk_push_boolean(ctx, menus.Choose(path, text, {}, widget));
  return 1;
}

duk_ret_t DoubleClick(duk_context*) {
  WidgetEvents::Send(TreeView("doubleClick"), MouseEvent(MouseEvent::kButtonDblClk, {}));
  return 0;
}

duk_ret_t RightClick(duk_context* ctx) {
  const ShownContextMenu* shown = RightClickTree("rightClick");
  if (!shown) {
    duk_push_null(ctx);
    return 1;
  }
  duk_push_object(ctx);
  PushText(ctx, PMString(shown->name.c_str()).Translated().GetUTF8());
  duk_put_prop_string(ctx, -2, "name");
  PushItems(ctx, shown->items);
  duk_put_prop_string(ctx, -2, "entries");
  return 1;
}

// The node of a spread, page item or linkset of the front document.
NodeID NodeArg(duk_context* ctx, duk_idx_t index, const std::string& call) {
  ViewKind kind;
  if (!ViewKindAt(ctx, index, &kind) || kind == ViewKind::kDocument)
    throw ScriptError(call + ": the node must be a spread, page item or linkset");
  ViewRef ref = GetView(ctx, index, kind, "the node");
  if (ref.db != Session::Get().FrontDocument())
    throw ScriptError(call + ": the node must belong to the front document");
  return UIDNodeID::Create(ref.uid);
}

// The name text of the node's row; with `reveal`, the row is shown first
// by opening the node's parent, as a user scrolls to it.
IControlView* NameWidget(const NodeID& node, bool reveal, const std::string& call) {
  IControlView* tree = TreeView(call);
  InterfacePtr<ITreeViewMgr> rows(tree, UseDefaultIID());
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(tree, UseDefaultIID());
  if (!rows || !adapter) return nullptr;
  if (!rows->GetNodeWidget(node) && reveal) {
    NodeID parent = adapter->GetParentOf(node);
    if (parent.IsValid() && !(parent == adapter->GetRoot())) rows->ExpandNode(parent);
  }
  InterfacePtr<IPanelControlData> row(rows->GetNodeWidget(node), UseDefaultIID());
  return row ? row->FindWidget(kLinksetsUINodeNameWidgetID) : nullptr;
}

duk_ret_t Rename(duk_context* ctx) {
  NodeID node = NodeArg(ctx, 0, "rename");
  const std::string text = ArgString(ctx, 1, "the new name");
  IControlView* name = NameWidget(node, true, "rename");
  if (!name) throw ScriptError("rename: the tree does not show that node");
  // The user selects the node first; an edit opens only over a selected name.
  InterfacePtr<ITreeViewController> selection(TreeView("rename"), UseDefaultIID());
  if (selection && !selection->IsSelected(node)) {
    InterfacePtr<ITreeViewMgr> rows(TreeView("rename"), UseDefaultIID());
    WidgetEvents::Send(rows->GetNodeWidget(node), MouseEvent(MouseEvent::kLButtonDn, {}));
    name = NameWidget(node, false, "rename");
  }
  if (!InLineEdit::EditAndCommit(name, PMString(text.c_str())))
    throw ScriptError("rename: the name of that node can't be edited");
  return 0;
}

duk_ret_t MayEdit(duk_context* ctx) {
  NodeID node = NodeArg(ctx, 0, "mayEdit");
  duk_push_boolean(ctx, InLineEdit::MayStartEditing(NameWidget(node, false, "mayEdit")));
  return 1;
}

}  // namespace

void InstallMenuBindings(duk_context* ctx) {
  DefineMethods(ctx, Target::kApp, {{"menu", Guarded<Menu>, 1}, {"invoke", Guarded<Invoke>, 2}});
  DefineMethods(ctx, Target::kPanel,
                {{"doubleClick", Guarded<DoubleClick>, 0},
                 {"rightClick", Guarded<RightClick>, 0},
                 {"rename", Guarded<Rename>, 2},
                 {"mayEdit", Guarded<MayEdit>, 1}});
}

}  // namespace script
