// The Linksets panel shown by the host: its buttons and their states, the
// create and delete flows, its refresh after linkset changes, the front
// document it follows, and its size rule.
#include "host/utils/UtilsBoss.h"
#include "host/widgets/IPanelUtils.h"
#include "tests/ui/PanelFixture.h"

namespace {

// The tests select tree nodes and layout items separately, since the buttons use both: the node
// gives the target and the layout selection gives the items for a new linkset. They press the
// buttons as the host would and then look at the document, the alerts and the tree.
class PanelButtonsTest : public PanelFixture {
 protected:
  // "create delete", each "on" or "off".
  std::string ButtonStates() const {
    return std::string(Enabled(kLinksetsUICreateButtonWidgetID) ? "on" : "off") + " " +
           (Enabled(kLinksetsUIDeleteButtonWidgetID) ? "on" : "off");
  }
  // Counts how often the tree was given its root again. The tests compare differences, because
  // showing the panel may already have read the tree.
  int32 TreeReads() const { return Rows()->GetChangeRootCount(); }
  const std::vector<AlertRecord>& Alerts() const { return session_->Alerts().Log(); }
};

TEST_F(PanelButtonsTest, ButtonsFollowTheTreeSelection) {
  UID a = Rect(s1_), b = Rect(s1_);
  UID linkset = Create({a, b}, s1_);
  UID master = MasterSpreadUID(db_, 0);
  // Create is on for no node or a single one, unless that one is a page item. Delete needs a
  // selection without any spread in it, so a linkset together with its spread turns both buttons
  // off.
  struct Case {
    const char* name;
    UIDs nodes;
    const char* states;
  } cases[] = {
      {"nothing", {}, "on off"},
      {"one spread", {s2_}, "on off"},
      {"one master spread", {master}, "on off"},
      {"one linkset", {linkset}, "on on"},
      {"one page item", {a}, "off on"},
      {"two nodes, no spread", {a, b}, "off on"},
      {"two nodes, a spread among them", {linkset, s1_}, "off off"},
  };
  for (const Case& c : cases) {
    SelectNodes(c.nodes);
    EXPECT_EQ(ButtonStates(), c.states) << c.name;
  }
}

TEST_F(PanelButtonsTest, CreateWithTwoNodesSelectedDoesNothing) {
  UID a = Rect(s1_), b = Rect(s1_);
  SelectItems({a});
  SelectNodes({s1_, s2_});
  EXPECT_FALSE(Press(kLinksetsUICreateButtonWidgetID)) << "disabled";
  // Enabling the button by hand gets the press past the disabled state, to check that the create
  // flow itself also refuses two nodes. The selected item a would otherwise be material for a
  // linkset.
  Widget(kLinksetsUICreateButtonWidgetID)->Enable();
  EXPECT_TRUE(Press(kLinksetsUICreateButtonWidgetID));
  EXPECT_TRUE(DocumentList().empty());
  EXPECT_TRUE(b.Get());
}

TEST_F(PanelButtonsTest, CreateWarnsWhenItemsAndTargetLieOnDifferentSpreads) {
  UID a = Rect(s1_);
  SelectItems({a});
  SelectNodes({s2_});
  // The press itself succeeds; the refusal shows in the warning and in the document list, which
  // stays empty.
  EXPECT_TRUE(Press(kLinksetsUICreateButtonWidgetID));
  EXPECT_TRUE(DocumentList().empty());
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0].text, "Selected items and target item have different spreads.");
}

TEST_F(PanelButtonsTest, CreateWithNothingSelectedMakesAnEmptyLinksetOnTheFrontViewsSpread) {
  // With no node and no item selected, the target comes from the front view. The second spread is
  // shown so that a fallback to the first one would be noticed.
  ASSERT_TRUE(Context()->GetContextView()->ShowSpread(s2_));
  EXPECT_TRUE(Press(kLinksetsUICreateButtonWidgetID));
  ASSERT_EQ(DocumentList().size(), 1u);
  UID made = DocumentList()[0];
  EXPECT_EQ(Members(s2_), UIDs{made});
  EXPECT_TRUE(Members(made).empty());
  EXPECT_EQ(NameOf(made), "Linkset 1");
  EXPECT_EQ(FullText(), "Spread 1\nSpread 2\n  Linkset 1\nSpread 3\n");
  ExpectInvariants();
}

TEST_F(PanelButtonsTest, CreateNestsTheSelectedItemsInTheSelectedLinkset) {
  UID outer = Create({Rect(s1_)}, s1_);
  UID a = Rect(s1_), b = Rect(s1_);
  SelectItems({a, b});
  SelectNodes({outer});
  EXPECT_TRUE(Press(kLinksetsUICreateButtonWidgetID));
  ASSERT_EQ(Members(outer).size(), 2u);
  // The new linkset goes after the rectangle that outer already holds, hence position 1.
  UID inner = Members(outer)[1];
  EXPECT_EQ(db_->GetClass(inner), kLinksetBoss);
  EXPECT_EQ(Members(inner), (UIDs{a, b}));
  ExpectInvariants();
}

TEST_F(PanelButtonsTest, CreateOnASelectedPageItemNodeDoesNothing) {
  UID a = Rect(s1_);
  Create({a}, s1_);
  SelectNodes({a});
  // A single page item turns the create button off, so it is enabled by hand to reach the check in
  // the create flow.
  Widget(kLinksetsUICreateButtonWidgetID)->Enable();
  EXPECT_TRUE(Press(kLinksetsUICreateButtonWidgetID));
  EXPECT_EQ(DocumentList().size(), 1u);
}

TEST_F(PanelButtonsTest, DeleteWithATopLevelLinksetFirstDissolvesTheSelectedLinksets) {
  UID a = Rect(s1_), b = Rect(s1_), c = Rect(s2_);
  UID first = Create({a}, s1_);
  UID second = Create({c}, s2_);
  UID nested = Create({b}, first);
  // The first selected node decides what the button does. Here it is a top-level linkset, so the
  // selected linksets are dissolved and the page item c between them is passed over. The linkset
  // nested in the first one is not selected and survives.
  SelectNodes({first, c, second});
  EXPECT_TRUE(Press(kLinksetsUIDeleteButtonWidgetID));
  EXPECT_EQ(DocumentList(), UIDs{nested}) << "both selected linksets are dissolved";
  EXPECT_FALSE(db_->IsValidUID(first));
  EXPECT_FALSE(db_->IsValidUID(second));
  for (UID item : {a, b, c}) EXPECT_TRUE(db_->IsValidUID(item)) << "no page item is deleted";
  EXPECT_EQ(ButtonStates(), "on off") << "the dissolved nodes left the selection";
  ExpectInvariants();
}

TEST_F(PanelButtonsTest, DeleteWithAMemberFirstUnlinksEverySelectedNode) {
  UID a = Rect(s1_), b = Rect(s1_), c = Rect(s1_);
  UID outer = Create({a, b}, s1_);
  UID nested = Create({c}, outer);
  // The first node is a member of a linkset, so this press unlinks instead of dissolving. That
  // applies to the nested linkset as well, which leaves outer but keeps existing.
  SelectNodes({a, nested});
  EXPECT_TRUE(Press(kLinksetsUIDeleteButtonWidgetID));
  EXPECT_EQ(Members(outer), UIDs{b});
  EXPECT_TRUE(db_->IsValidUID(nested)) << "unlinked, not dissolved";
  ExpectInvariants();
}

TEST_F(PanelButtonsTest, TreeIsReadAgainAfterEveryLinksetChange) {
  const int32 before = TreeReads();
  UID a = Rect(s1_);
  UID linkset = Create({a}, s1_);
  // The panel's observer and the front document's observer both read the
  // tree again; the document observer opens the path to the new linkset.
  EXPECT_EQ(TreeReads(), before + 3) << "after the command: twice for the panel, once for the document observer";
  EXPECT_EQ(TreeViewRendering::ShownText(TreeView()),
            "- Spread 1\n  - Linkset 1\n      <rectangle>\n  Spread 2\n  Spread 3\n");
  ASSERT_EQ(Rename({linkset}, "Header"), kSuccess);
  // Two more reads than after the create, 3 + 2 = 5: a rename adds no linkset whose path would
  // have to be opened.
  EXPECT_EQ(TreeReads(), before + 5);
  EXPECT_EQ(TreeViewRendering::ShownText(TreeView()),
            "- Spread 1\n  - Header\n      <rectangle>\n  Spread 2\n  Spread 3\n");
  ASSERT_TRUE(session_->Processor().Undo(db_));
  // Undoing the rename adds three reads, 5 + 3 = 8: two from the notification and one from the
  // host's redraw.
  EXPECT_EQ(TreeReads(), before + 8) << "undo notifies again, and the host redraws its trees";
  EXPECT_EQ(Label(linkset), "Linkset 1");
}

TEST_F(PanelButtonsTest, UndoAndRedoOfHostEditsShowInTheTree) {
  InterfacePtr<ICommand> addSpread(CmdUtils::CreateCommand(kNewSpreadCmdBoss));
  addSpread->SetItemList(UIDList(UIDRef(db_, kDocumentRootUID)));
  ASSERT_EQ(CmdUtils::ProcessCommand(addSpread), kSuccess);
  // The leading blanks stand where an expander would be; none of these spreads has a linkset.
  const std::string withFourth = "  Spread 1\n  Spread 2\n  Spread 3\n  Spread 4\n";
  EXPECT_EQ(TreeViewRendering::ShownText(TreeView()), withFourth);
  // Undo and redo tell the host's own commands to no observer: the host
  // redraws the tree itself.
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(TreeViewRendering::ShownText(TreeView()), "  Spread 1\n  Spread 2\n  Spread 3\n");
  ASSERT_TRUE(session_->Processor().Redo(db_));
  EXPECT_EQ(TreeViewRendering::ShownText(TreeView()), withFourth);
}

TEST_F(PanelButtonsTest, PanelFollowsTheFrontDocument) {
  IDataBase* first = db_;
  Create({Rect(s1_)}, s1_);
  IDataBase* second = NewDocument({.spreads = 2});
  EXPECT_EQ(FullText(), "Spread 1\nSpread 2\n") << "rebuilt for the new front document";
  const int32 reads = TreeReads();
  // Create works on db_, so it is switched to change the document in the background, then back to
  // the front one.
  db_ = first;
  Create({Rect(s2_)}, s2_);
  EXPECT_EQ(TreeReads(), reads) << "the first document no longer refreshes the panel";
  db_ = second;
  Create({}, SpreadUID(second, 1));
  // The change to the first document added no read, so the same starting count still serves here.
  EXPECT_EQ(TreeReads(), reads + 2) << "the panel's observer and the document's observer";
  session_->CloseDocument(second);
  // The first document is in front again. The tree shows Linkset 2 as well, which was made while
  // the panel was following the other document.
  EXPECT_EQ(FullText(), "Spread 1\n  Linkset 1\n    <rectangle>\nSpread 2\n  Linkset 2\n    <rectangle>\nSpread 3\n");
  session_->CloseDocument(first);
  // The document is closed, so the fixture must not keep a pointer to its database.
  db_ = nullptr;
  EXPECT_EQ(FullText(), "");
}

TEST_F(PanelButtonsTest, HiddenPanelIsOutOfReachAndStopsListening) {
  InterfacePtr<IPanelUtils> panels(UtilsBoss::QueryUtils<IPanelUtils>());
  ASSERT_TRUE(panels);
  InterfacePtr<IControlView> shown(panels->QueryPanelByWidgetID(kLinksetsUIPanelWidgetID));
  EXPECT_EQ(shown.get(), Panel());
  // Lets go of the panel before it is hidden, so that this test holds no reference to it during
  // the lookup that must find nothing.
  shown.reset();
  HidePanel();
  EXPECT_EQ(InterfacePtr<IControlView>(panels->QueryPanelByWidgetID(kLinksetsUIPanelWidgetID)).get(), nullptr);
  InterfacePtr<ISubject> document(db_, kDocumentRootUID, UseDefaultIID());
  Create({Rect(s1_)}, s1_);  // would crash or be heard by a panel still attached
  ShowPanel();
  // Showing the panel reads the document anew, so the linkset made while it was hidden appears.
  EXPECT_EQ(FullText(), "Spread 1\n  Linkset 1\n    <rectangle>\nSpread 2\nSpread 3\n");
}

// Heights between the steps go up to the next multiple of 5: 302 and 304.9 both become 305, while
// 305.7 stays as it is. A request of 5000 is cut to 2048, but 2046 is rounded up to 2050 and stays
// there.
TEST_F(PanelButtonsTest, PanelSnapsRequestedSizes) {
  struct Case {
    PMPoint asked;
    PMPoint taken;
  } cases[] = {
      {{150, 150}, {200, 200}},     {{900, 201}, {900, 240}},   {{240, 240}, {240, 240}},
      {{240, 300}, {240, 300}},     {{240, 302}, {240, 305}},   {{240, 304.9}, {240, 305}},
      {{240, 305.7}, {240, 305.7}}, {{240, 2046}, {240, 2050}}, {{240, 5000}, {240, 2048}},
  };
  // The sizes are applied to the same panel one after another. The check after the loop expects
  // the size from the last row, 240 by 2048, so a row added at the end changes that expectation
  // too.
  for (const Case& c : cases) {
    auto taken = session_->Panels().Resize(kLinksetsUIPanelActionID, c.asked);
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, c.taken) << c.asked.x << " x " << c.asked.y;
  }
  HidePanel();
  ShowPanel();
  EXPECT_EQ(Panel()->GetFrame(), (PMRect{0, 0, 240, 2048})) << "the size is kept from one showing to the next";
}

}  // namespace
