// A document with linksets and the Linksets panel shown, both plug-ins loaded
// by the host: helpers to read the panel's tree as its widgets show it and to
// use the panel the way a user does.
#pragma once

#include <string>

#include "host/layout/IFrameType.h"
#include "host/layout/INewPageItemData.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ILayoutView.h"
#include "host/selection/ISelectionManager.h"
#include "host/session/ISession.h"
#include "host/widgets/IButtonStateData.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/ITreeViewHierarchyAdapter.h"
#include "host/widgets/ITreeViewMgr.h"
#include "host/widgets/ITreeViewWidgetMgr.h"
#include "host/widgets/TreeViewRendering.h"
#include "host/widgets/UIDNodeID.h"
#include "tests/model/LinksetModelFixture.h"
#include "ui/resources/LinksetsUIID.h"

// Puts the panel on screen over the model fixture's document and gives tests three ways in: tree
// interfaces, user gestures and text of what is shown. Helpers start from Panel(), which asks the
// session each time, so they keep working after HidePanel and ShowPanel or a change of front
// document. Nodes are passed as UIDs and wrapped by N. Rows() answers for the rows open at the
// moment, while FullText reads the whole tree whatever is open.
class PanelFixture : public LinksetModelFixture {
 protected:
  void SetUp() override {
    LinksetModelFixture::SetUp();
    ShowPanel();
  }
  void ShowPanel() {
    std::string error;
    // A failed assertion leaves only this helper, so the calling test runs on unless it checks for
    // fatal failures.
    ASSERT_TRUE(session_->Panels().Show(kLinksetsUIPanelActionID, &error)) << error;
  }
  void HidePanel() { session_->Panels().Hide(kLinksetsUIPanelActionID); }

  IControlView* Panel() const { return session_->Panels().ShownPanel(kLinksetsUIPanelActionID); }
  IControlView* Widget(WidgetID id) const {
    InterfacePtr<IPanelControlData> panel(Panel(), UseDefaultIID());
    // Null when there is no panel interface to ask, which Press and Enabled turn into false.
    return panel ? panel->FindWidget(id) : nullptr;
  }
  IControlView* TreeView() const { return Widget(kLinksetsUITreeViewWidgetID); }
  InterfacePtr<ITreeViewHierarchyAdapter> Adapter() const {
    return InterfacePtr<ITreeViewHierarchyAdapter>(TreeView(), UseDefaultIID());
  }
  InterfacePtr<ITreeViewMgr> Rows() const { return InterfacePtr<ITreeViewMgr>(TreeView(), UseDefaultIID()); }
  InterfacePtr<ITreeViewController> TreeSelection() const {
    return InterfacePtr<ITreeViewController>(TreeView(), UseDefaultIID());
  }
  static NodeID N(UID uid) { return UIDNodeID::Create(uid); }

  // The user's gestures.
  void SelectNodes(const UIDs& uids) {
    NodeIDList nodes;
    // Keeps the order given, so a test can select in another order than the tree's.
    for (UID uid : uids) nodes.push_back(N(uid));
    TreeSelection()->SetSelection(nodes, kTrue);
  }
  IActiveContext* Context() const { return session_->SessionInterface()->GetActiveContext(); }
  void SelectItems(const UIDs& items) {
    // Replaces the earlier selection, so items from a previous call don't add up.
    Context()->GetContextSelection()->SelectPageItems(List(items), ISelectionManager::kReplace,
                                                      ISelectionManager::kDontScroll);
  }
  bool Press(WidgetID button) {
    InterfacePtr<IButtonStateData> state(Widget(button), UseDefaultIID());
    return state && state->Press();
  }
  bool Enabled(WidgetID button) const { return Widget(button) && Widget(button)->IsEnabled(); }
  void ExpandAll() {
    // Goes through the document's UIDs instead of walking down the tree, so the loop ends even
    // where member lists form a cycle.
    for (UID uid : db_->AllUIDs()) Rows()->ExpandNode(N(uid));
  }

  // What the panel shows.
  TreeNodeView Describe(UID uid) const { return TreeViewRendering::DescribeNode(TreeView(), N(uid)); }
  std::string Label(UID uid) const { return Describe(uid).label; }
  // The fully expanded tree, one label a line, two spaces per level.
  std::string FullText() const {
    std::string text;
    // Depth 0 is the top level: a spread gets no indent, a linkset on it two spaces, that
    // linkset's member four.
    Append(TreeViewRendering::FullTree(TreeView()), 0, &text);
    return text;
  }

  // Page items of particular kinds.
  UID Rect(UID parent) { return Item(parent, {10, 10, 110, 60}); }
  UID NewItem(UID parent, PageItemKind kind, const std::string& text = "", PMRect bounds = {10, 10, 110, 60}) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewPageItemCmdBoss));
    PageItemSpec item;
    item.kind = kind;
    item.bounds = bounds;
    item.text = text;
    InterfacePtr<INewPageItemData>(command, UseDefaultIID())->Set(item);
    // The item list carries the parent in and, once the command has run, the new item out.
    command->SetItemList(UIDList(UIDRef(db_, parent)));
    EXPECT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
    return command->GetItemList()->At(0);
  }
  void SetFrameCode(UID item, int32 code) {
    RunAsCommand("Frame type", [&] {
      InterfacePtr<IFrameType>(db_, item, UseDefaultIID())->SetFrameTypeCode(code);
      return kSuccess;
    });
  }

 private:
  static void Append(const std::vector<TreeNodeView>& nodes, int depth, std::string* text) {
    for (const TreeNodeView& node : nodes) {
      *text += std::string(static_cast<std::size_t>(depth) * 2, ' ') + node.label + "\n";
      // Children follow their parent directly, so the text reads from top to bottom like the open
      // tree.
      Append(node.children, depth + 1, text);
    }
  }
};
