// The document observer keeps the Linksets panel in step: after each linkset
// change the tree is read again, and a created linkset is revealed.
#include "host/data/IRectData.h"
#include "host/selection/ActiveContext.h"
#include "host/selection/ILayoutView.h"
#include "tests/ui/PanelFixture.h"

namespace {

class DocumentObserverPanelTest : public PanelFixture {
 protected:
  std::string Shown() const { return TreeViewRendering::ShownText(TreeView()); }
};

TEST_F(DocumentObserverPanelTest, ACreatedLinksetIsOpenedWithEveryAncestor) {
  UID a = AddItem(db_, s1_);
  UID middle = Create({a}, s1_);
  UID outer = Create({middle}, s1_);
  // All three ancestors are closed first, so the open nodes found below can only come from
  // creating the linkset inside them.
  Rows()->CollapseNode(N(outer));
  Rows()->CollapseNode(N(middle));
  Rows()->CollapseNode(N(s1_));
  UID created = Create({}, middle);
  ASSERT_NE(created, kInvalidUID);
  for (UID open : {created, middle, outer, s1_}) EXPECT_TRUE(Rows()->IsNodeExpanded(N(open))) << open;
  // Names count up in order of creation: the middle linkset is 1, the outer one 2 and the new one
  // 3. The new one follows the square because it joins at the end. It is expanded too, but a node
  // without children shows no marker.
  EXPECT_EQ(
      Shown(),
      "- Spread 1\n  - Linkset 2\n    - Linkset 1\n        <square>\n        Linkset 3\n  Spread 2\n  Spread 3\n");
}

TEST_F(DocumentObserverPanelTest, ATextEditRenamesTheMembersRowAndUndoNamesItBack) {
  UID frame = NewItem(s1_, PageItemKind::kTextFrame, "Old heading");
  Create({frame}, s1_);
  const std::string before = Shown();
  // Makes sure the old text was on show, so that the later comparison with this state proves
  // something.
  ASSERT_NE(before.find("<Old heading>"), std::string::npos) << before;
  InterfacePtr<ICommand> edit(CmdUtils::CreateCommand(kEditTextCmdBoss));
  edit->SetItemList(UIDList(UIDRef(db_, frame)));
  InterfacePtr<IStringData>(edit, UseDefaultIID())->Set(PMString("New heading"));
  ASSERT_EQ(CmdUtils::ProcessCommand(edit), kSuccess);
  EXPECT_EQ(Shown(), "- Spread 1\n  - Linkset 1\n      <New heading>\n  Spread 2\n  Spread 3\n");
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(Shown(), before);
}

// A resize that makes a rectangle square and an oval round: the rows name the
// new shapes at once, and undo names the old ones again.
TEST_F(DocumentObserverPanelTest, AResizeThatChangesAShapeRenamesItsRowsAndUndoNamesThemBack) {
  UID box = NewItem(s1_, PageItemKind::kRectangle, "", {10, 10, 110, 60});
  UID ring = NewItem(s1_, PageItemKind::kOval, "", {10, 100, 110, 150});
  Create({box, ring}, s1_);
  const std::string before = Shown();
  ASSERT_EQ(before, "- Spread 1\n  - Linkset 1\n      <rectangle>\n      <oval>\n  Spread 2\n  Spread 3\n");
  InterfacePtr<ICommand> resize(CmdUtils::CreateCommand(kResizePageItemsCmdBoss));
  UIDList both(db_);
  both.Append(box);
  both.Append(ring);
  resize->SetItemList(both);
  // Twice as high: each item is as high as it is wide.
  InterfacePtr<IRectData>(resize, UseDefaultIID())->Set(PMRect{10, 10, 110, 290});
  // The two items together span 10 to 150, which is 140 high, and the new bounds span 10 to 290,
  // which is 280. Each item therefore grows from 100 by 50 to 100 by 100.
  ASSERT_EQ(CmdUtils::ProcessCommand(resize), kSuccess);
  EXPECT_EQ(Shown(), "- Spread 1\n  - Linkset 1\n      <square>\n      <circle>\n  Spread 2\n  Spread 3\n");
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(Shown(), before);
}

TEST_F(DocumentObserverPanelTest, ADuplicatedLinksetShowsAtOnceWithItsNodeOpen) {
  UID a = AddItem(db_, s1_), b = AddItem(db_, s1_);
  Create({a, b}, s1_);
  // With the spread closed, the copy can only show up if the observer opens the spread again.
  Rows()->CollapseNode(N(s1_));
  InterfacePtr<ICommand> duplicate(CmdUtils::CreateCommand(kDuplicatePageItemsCmdBoss));
  duplicate->SetItemList(List({a, b}));
  ASSERT_EQ(CmdUtils::ProcessCommand(duplicate), kSuccess);
  EXPECT_EQ(Shown(),
            "- Spread 1\n  - Linkset 1\n      <square>\n      <square>\n  - Linkset 1 copy\n      <square>\n"
            "      <square>\n  Spread 2\n  Spread 3\n")
      << "the spread is opened again to show the copy";
}

TEST_F(DocumentObserverPanelTest, AChangeOfADocumentBehindLeavesTheFrontTreeAlone) {
  IDataBase* first = db_;
  IDataBase* second = NewDocument({.spreads = 2});
  const std::string front = Shown();
  // Create takes no document, so db_ is pointed at the first one while the second stays in front.
  db_ = first;
  ASSERT_NE(Create({AddItem(first, s2_)}, s2_), kInvalidUID);
  EXPECT_EQ(Shown(), front);
  // Shown() can't tell an expanded spread without linksets from a closed one, so the rows are
  // asked directly.
  for (int32 i = 0; i < 2; ++i) EXPECT_FALSE(Rows()->IsNodeExpanded(N(SpreadUID(second, i))));
}

TEST_F(DocumentObserverPanelTest, WithThePanelHiddenOnlyTheViewIsRefreshed) {
  HidePanel();
  ILayoutView* view = session_->Context().ViewOf(db_);
  // Read after the panel is hidden, so that redrawing caused by the hiding itself isn't counted.
  const int32 before = view->GetInvalidateCount();
  ASSERT_NE(Create({AddItem(db_, s1_)}, s1_), kInvalidUID);
  EXPECT_GT(view->GetInvalidateCount(), before);
}

}  // namespace
