// Pointer events in the Linksets tree as the host delivers them: clicks on
// rows select nodes, a right click opens the Linksets context menu, a
// double-click selects the page items behind the selected nodes on the
// layout, with the panel-made selection flag raised first.
#include "host/data/IBoolData.h"
#include "host/widgets/WidgetEvents.h"
#include "tests/ui/ActionFixture.h"

namespace {

// Sends synthetic mouse events to the tree and checks the node selection, the context menu, the
// layout selection and a flag kept on the document. Clicks go to the widget of one row, while a
// double-click goes to the tree view and acts on the nodes selected by then, so a test selects
// nodes first. The flag outlives a single event, which is why the double-click tests also look at
// what the next selection does.
class TreeEventsTest : public ActionFixture {
 protected:
  // A node may have no widget until the tree is expanded, so the lookup is repeated after
  // ExpandAll. The second result is returned unchecked and can still be null.
  IControlView* Row(UID uid) {
    if (!Rows()->GetNodeWidget(N(uid))) ExpandAll();
    return Rows()->GetNodeWidget(N(uid));
  }
  bool Click(UID uid, bool shift = false) {
    return WidgetEvents::Send(Row(uid), MouseEvent(MouseEvent::kLButtonDn, {}, shift));
  }
  // A document without the flag's interface reads as false.
  bool PanelMadeFlag() const {
    InterfacePtr<IBoolData> flag(db_, kDocumentRootUID, IID_ILINKSETSUIPANELMADESELECTION);
    return flag && flag->GetBool();
  }
  bool DoubleClick() { return WidgetEvents::Send(TreeView(), MouseEvent(MouseEvent::kButtonDblClk, {})); }
  UIDs LayoutSelection() const { return Context()->GetContextSelection()->GetSelectedPageItems().UIDs(); }
  // Keeps the selection's own order. Every selected node must be a UID node, because the result of
  // From is used unchecked.
  UIDs SelectedNodes() const {
    UIDs uids;
    for (const NodeID& node : TreeSelection()->GetSelectedItems()) uids.push_back(UIDNodeID::From(node)->GetUID());
    return uids;
  }
};

TEST_F(TreeEventsTest, ClicksOnRowsSelectNodes) {
  UID a = Rect(s1_), b = Rect(s1_);
  UID linkset = Create({a, b}, s1_);
  EXPECT_TRUE(Click(a));
  EXPECT_EQ(SelectedNodes(), UIDs{a});
  EXPECT_TRUE(Click(linkset, true));
  EXPECT_EQ(SelectedNodes(), (UIDs{a, linkset}));
  // Shift on a row already selected takes it out: {a, linkset} becomes {linkset}. The plain click
  // that follows replaces the whole selection.
  EXPECT_TRUE(Click(a, true));
  EXPECT_EQ(SelectedNodes(), UIDs{linkset});
  EXPECT_TRUE(Click(b));
  EXPECT_EQ(SelectedNodes(), UIDs{b});
}

TEST_F(TreeEventsTest, RightClickOpensTheLinksetsMenuAtThePointer) {
  UID a = Rect(s1_), b = Rect(s1_);
  UID linkset = Create({a, b}, s1_);
  SelectExactly({b});
  // On a row: the row leaves it to the tree view.
  EXPECT_TRUE(WidgetEvents::Send(Row(linkset), MouseEvent(MouseEvent::kRButtonDn, {300, 420})));
  const ShownContextMenu* menu = session_->Menus().OpenContextMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->name, "#QV#181BkLinksetsUITreeNodeContextMenuKey");
  EXPECT_EQ(PMString(menu->name.c_str()).Translated().GetUTF8(), "Linksets");
  EXPECT_EQ(menu->where, (PMPoint{300, 420}));
  ASSERT_EQ(menu->items.size(), 1u);
  EXPECT_EQ(menu->items[0].text, "Unlink Objects");
  EXPECT_TRUE(menu->items[0].IsEnabled());
  EXPECT_TRUE(session_->Menus().ChooseFromContextMenu("Unlink Objects"));
  // The click landed on the linkset's row, yet b, selected beforehand, is what leaves the linkset.
  EXPECT_EQ(Members(linkset), UIDs{a}) << "the layout selection is unlinked";
  EXPECT_EQ(session_->Menus().OpenContextMenu(), nullptr);
}

TEST_F(TreeEventsTest, RightClickWithoutADocumentIsHandledWithoutAMenu) {
  session_->CloseDocument(db_);
  db_ = nullptr;
  EXPECT_TRUE(WidgetEvents::Send(TreeView(), MouseEvent(MouseEvent::kRButtonDn, {5, 5})));
  EXPECT_EQ(session_->Menus().OpenContextMenu(), nullptr);
}

TEST_F(TreeEventsTest, DoubleClickSelectsThePageItemsBehindTheSelectedNodes) {
  UIDs groupMembers;
  UID a1 = Rect(s1_), n1 = Rect(s1_), m1 = Rect(s1_), m2 = Rect(s1_);
  UID group = Group(s1_, 2, &groupMembers);
  UID nested = Create({n1}, s1_);
  UID outer = Create({a1, group}, s1_);
  ASSERT_EQ(Link({nested}, outer), kSuccess);
  UID other = Create({m1, m2}, s1_);
  // The first case traced: outer holds a1 and group, and nested, linked into it, adds n1. The
  // group stays one entry and is not split into its members.
  struct Case {
    const char* name;
    UIDs nodes;
    UIDs selected;
  } cases[] = {
      {"a linkset: its items and those of its nested linksets; a host group as itself", {outer}, {a1, group, n1}},
      {"a linkset and a page item of another linkset", {nested, m2}, {n1, m2}},
      {"an item reached twice is selected once", {other, m1}, {m1, m2}},
      {"one member: the selection is left as the panel made it", {m2}, {m2}},
  };
  ASSERT_NE(other, kInvalidUID);
  for (const Case& c : cases) {
    // Starts from an empty layout selection so that the double-click makes a real change, which
    // the observer needs in order to lower the flag.
    SelectItems({});
    SelectNodes(c.nodes);
    DoubleClick();
    EXPECT_EQ(LayoutSelection(), c.selected) << c.name;
    EXPECT_FALSE(PanelMadeFlag()) << c.name << ": the document's selection observer took the flag down";
  }
  SelectItems({});
  SelectItems({m2});
  EXPECT_EQ(LayoutSelection(), (UIDs{m2, m1})) << "a selection the user makes takes in the whole linkset";

  // Selecting from the panel what is already selected tells no one; the flag
  // must not stay up and swallow the user's next selection.
  SelectNodes({other});
  DoubleClick();
  EXPECT_EQ(LayoutSelection(), (UIDs{m1, m2}));
  SelectNodes({other});
  // The second double-click finds m1 and m2 already selected, so no change is announced that could
  // lower the flag.
  DoubleClick();
  EXPECT_FALSE(PanelMadeFlag());
  SelectItems({});
  SelectItems({m2});
  EXPECT_EQ(LayoutSelection(), (UIDs{m2, m1}));
}

TEST_F(TreeEventsTest, DoubleClickOnASpreadNodeSelectsNothing) {
  UID a = Rect(s1_);
  Create({a}, s1_);
  SelectItems({a});
  SelectNodes({s1_});
  DoubleClick();
  // The earlier selection survives: a spread node neither adds page items nor clears what is
  // selected.
  EXPECT_EQ(LayoutSelection(), UIDs{a});
  EXPECT_FALSE(PanelMadeFlag());
}

}  // namespace
