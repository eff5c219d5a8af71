// The five actions of the user-interface plug-in, chosen from the host's
// menus: their order in each menu, when they are enabled, and what each does
// with the layout selection or the panel's tree selection.
#include "tests/ui/ActionFixture.h"

namespace {

class ActionComponentTest : public ActionFixture {
 protected:
  // Sets the spread that a new linkset goes to when nothing is selected.
  void ShowSpread(UID spread) { Context()->GetContextView()->ShowSpread(spread); }
};

TEST_F(ActionComponentTest, MenusListTheirEntriesByPosition) {
  UID a = Rect(s1_);
  SelectExactly({a});
  // Each string is the entry's text followed by its state, and "-" is a separator. One free item
  // is selected and no linkset exists, which leaves creating as the only thing enabled.
  EXPECT_EQ(Menu(From::kLayout), (std::vector<std::string>{"-", "Create New Linkset on", "Link to Linkset off",
                                                           "Unlink Objects off", "Ungroup off"}));
  EXPECT_EQ(Menu(From::kPanel),
            (std::vector<std::string>{"Create New Linkset on", "Link to Linkset off", "Unlink Objects off",
                                      "Ungroup off", "Ungroup All Linksets off"}));
  EXPECT_EQ(Menu(From::kTree), (std::vector<std::string>{"Unlink Objects off"}));
  // The check mark tells that the panel is shown, as it is when a test starts.
  EXPECT_EQ(MenuAt("Main:&Window", nullptr), (std::vector<std::string>{"Linksets on checked"}));
}

TEST_F(ActionComponentTest, WindowMenuEntryShowsAndHidesThePanel) {
  // One entry does both: the first choice hides the panel and takes the mark away, the second
  // brings the panel back.
  EXPECT_TRUE(session_->Menus().Choose("Main:&Window", "Linksets", {}, nullptr));
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(MenuAt("Main:&Window", nullptr), (std::vector<std::string>{"Linksets on"}));
  EXPECT_TRUE(session_->Menus().Choose("Main:&Window", "Linksets", {}, nullptr));
  EXPECT_NE(Panel(), nullptr);
}

TEST_F(ActionComponentTest, WithoutADocumentEveryEntryIsDisabled) {
  session_->CloseDocument(db_);
  // The closed document must not be used again through the fixture's pointer.
  db_ = nullptr;
  EXPECT_EQ(Menu(From::kPanel),
            (std::vector<std::string>{"Create New Linkset off", "Link to Linkset off", "Unlink Objects off",
                                      "Ungroup off", "Ungroup All Linksets off"}));
  EXPECT_FALSE(Invoke("Create New Linkset", From::kLayout));
}

TEST_F(ActionComponentTest, CreateWithNothingSelectedMakesAnEmptyLinksetOnTheShownSpread) {
  // The second spread is shown so that code which falls back on the first one fails here.
  ShowSpread(s2_);
  EXPECT_TRUE(Invoke("Create New Linkset", From::kLayout));
  ASSERT_EQ(DocumentList().size(), 1u);
  UID linkset = DocumentList()[0];
  EXPECT_EQ(SpreadOf(linkset), s2_);
  EXPECT_TRUE(Members(linkset).empty());
  // The linkset must also be in the spread's own list; recording the spread in the linkset is not
  // enough.
  EXPECT_EQ(Members(s2_), UIDs{linkset});
  EXPECT_EQ(UndoName(), "Create Linkset");
  ExpectInvariants();
}

// A linkset holds the items of one spread: a selection of items on two spreads
// is refused with the different-spreads warning, whichever item comes first,
// from the layout menu and from the panel menu (the Create button).
TEST_F(ActionComponentTest, CreateRefusesItemsThatLieOnSeveralSpreads) {
  UID onTwo = Rect(s2_), onOne = Rect(s1_);
  for (From from : {From::kLayout, From::kPanel}) {
    // The log is emptied each round, or the second round would count two alerts where one is
    // expected.
    session_->Alerts().Clear();
    SelectExactly({onTwo, onOne});
    EXPECT_FALSE(Invoke("Create New Linkset", from)) << "refused: nothing was made";
    EXPECT_TRUE(DocumentList().empty());
    ASSERT_EQ(session_->Alerts().Log().size(), 1u);
    EXPECT_EQ(session_->Alerts().Log()[0].text, "Selected items and target item have different spreads.");
  }
  // The item that was refused in company is accepted alone, and its linkset lands on the item's
  // spread.
  SelectExactly({onTwo});
  EXPECT_TRUE(Invoke("Create New Linkset", From::kLayout));
  ASSERT_EQ(DocumentList().size(), 1u);
  EXPECT_EQ(SpreadOf(DocumentList()[0]), s2_);
  ExpectInvariants();
}

TEST_F(ActionComponentTest, CreateFromThePanelMenuIsTheCreateButton) {
  UID a = Rect(s1_), b = Rect(s1_);
  UID outer = Create({a}, s1_);
  SelectExactly({b});
  // The node gives the place and the layout selection gives the content: b goes into a new linkset
  // inside outer.
  SelectNodes({outer});
  EXPECT_TRUE(Invoke("Create New Linkset", From::kPanel));
  ASSERT_EQ(Members(outer).size(), 2u) << "the button nests the new linkset in the selected one";
  // The new linkset is appended after a, hence index 1.
  UID inner = Members(outer)[1];
  EXPECT_EQ(Members(inner), UIDs{b});

  // Two nodes selected: the button is disabled, and so is the entry.
  SelectNodes({outer, s1_});
  EXPECT_FALSE(Invoke("Create New Linkset", From::kPanel));
  EXPECT_EQ(DocumentList().size(), 2u);
  ExpectInvariants();
}

TEST_F(ActionComponentTest, LinkToLinksetIsEnabledForAFreeItemOnTheLinksetsSpread) {
  // The four items differ in what counts for linking: a and member already have a parent, free1 is
  // free on the linkset's spread, and free2 is free on another.
  UID a = Rect(s1_), member = Rect(s1_), free1 = Rect(s1_), free2 = Rect(s2_);
  UID linkset = Create({a}, s1_);
  UID other = Create({member}, s1_);
  // Each refused case breaks one condition. The last shows that one fitting item is enough: free2
  // is on the wrong spread and member is taken, but free1 fits, so the entry is enabled.
  struct Case {
    const char* name;
    bool panelShown;
    UIDs nodes;
    UIDs layout;
    bool enabled;
  } cases[] = {
      {"panel hidden", false, {linkset}, {free1}, false},
      {"two nodes selected", true, {linkset, other}, {free1}, false},
      {"no node selected", true, {}, {free1}, false},
      {"a spread node", true, {s1_}, {free1}, false},
      {"a page-item node", true, {a}, {free1}, false},
      {"every item already in a linkset", true, {linkset}, {member, a}, false},
      {"the item lies on another spread", true, {linkset}, {free2}, false},
      {"nothing selected in the layout", true, {linkset}, {}, false},
      {"one free item on the spread among others", true, {linkset}, {free2, member, free1}, true},
  };
  for (const Case& c : cases) {
    if (c.panelShown) {
      ShowPanel();
      SelectNodes(c.nodes);
    } else {
      // The node is selected before the panel is hidden, so the refusal comes from the hidden
      // panel and not from a missing node.
      SelectNodes(c.nodes);
      HidePanel();
    }
    SelectExactly(c.layout);
    EXPECT_EQ(IsEnabled("Link to Linkset", From::kLayout), c.enabled) << c.name;
    if (c.panelShown) {
      EXPECT_EQ(IsEnabled("Link to Linkset", From::kPanel), c.enabled) << c.name << ", panel menu";
    }
  }
  // The table only asked about the state; this runs the command, which appends free1 after a.
  ShowPanel();
  SelectNodes({linkset});
  SelectExactly({free1});
  EXPECT_TRUE(Invoke("Link to Linkset", From::kLayout));
  EXPECT_EQ(Members(linkset), (UIDs{a, free1}));
  EXPECT_EQ(UndoName(), "Link To Linkset");
  ExpectInvariants();
}

TEST_F(ActionComponentTest, TreeContextMenuUnlinksTheLayoutSelectionNotTheNodes) {
  UID x = Rect(s1_), x2 = Rect(s1_), y = Rect(s1_), y2 = Rect(s1_);
  UID first = Create({x, x2}, s1_);
  UID second = Create({y, y2}, s1_);
  // The node and the layout item belong to different linksets, so the linkset that shrinks tells
  // which selection was used.
  SelectNodes({x});
  SelectExactly({y});
  EXPECT_TRUE(IsEnabled("Unlink Objects", From::kTree));
  EXPECT_TRUE(Invoke("Unlink Objects", From::kTree));
  EXPECT_EQ(Members(first), (UIDs{x, x2}));
  EXPECT_EQ(Members(second), (UIDs{y2}));
  EXPECT_EQ(UndoName(), "Unlink From Linkset");

  SelectExactly({Rect(s1_)});
  EXPECT_FALSE(IsEnabled("Unlink Objects", From::kLayout)) << "a free item";
  ExpectInvariants();
}

TEST_F(ActionComponentTest, PanelMenuUnlinksTheSelectedMemberNodes) {
  UID a = Rect(s1_), b = Rect(s1_), c = Rect(s1_), d = Rect(s1_);
  UID top = Create({a, b, c}, s1_);
  UID other = Create({d}, s1_);
  SelectExactly({d});
  // A mixed selection: only a and b have a parent linkset. The spread and the top-level linkset
  // are passed over and don't disable the entry.
  SelectNodes({s1_, other, a, b});
  EXPECT_TRUE(IsEnabled("Unlink Objects", From::kPanel));
  EXPECT_TRUE(Invoke("Unlink Objects", From::kPanel));
  EXPECT_EQ(Members(top), UIDs{c});
  EXPECT_EQ(Members(other), UIDs{d}) << "the layout selection is not used";

  // With the two members gone from the selection, no node is left that could be unlinked.
  SelectNodes({s1_, other});
  EXPECT_FALSE(IsEnabled("Unlink Objects", From::kPanel)) << "spreads and top-level linksets have no parent";
  ExpectInvariants();
}

TEST_F(ActionComponentTest, PanelMenuUngroupsTheSelectedLinksetNodes) {
  UID a = Rect(s1_), b = Rect(s1_), c = Rect(s1_);
  UID first = Create({a}, s1_);
  UID second = Create({b}, s1_);
  UID kept = Create({c}, s1_);
  // The layout selects the only item of kept, so using the layout selection here would ungroup the
  // wrong linkset.
  SelectExactly({c});
  // The spread and the page item among the nodes are passed over; only first and second are
  // dropped.
  SelectNodes({s1_, a, first, second});
  EXPECT_TRUE(IsEnabled("Ungroup", From::kPanel));
  EXPECT_TRUE(Invoke("Ungroup", From::kPanel));
  EXPECT_EQ(DocumentList(), UIDs{kept});
  EXPECT_TRUE(db_->IsValidUID(a) && db_->IsValidUID(b)) << "no page item is deleted";

  // The selected page item lies in a linkset, but that doesn't count: the entry needs a linkset
  // node itself.
  SelectNodes({s1_, c});
  EXPECT_FALSE(IsEnabled("Ungroup", From::kPanel));
  ExpectInvariants();
}

TEST_F(ActionComponentTest, LayoutUngroupDropsTheFullySelectedLinksets) {
  // A holds a1 and the nested C (which holds c1); B holds b1 and b2.
  UID a1 = Rect(s1_), c1 = Rect(s1_), b1 = Rect(s1_), b2 = Rect(s1_);
  // C is made on the spread first and linked into A afterwards, which leaves A with a1 followed by
  // C.
  UID c = Create({c1}, s1_);
  UID a = Create({a1}, s1_);
  ASSERT_EQ(Link({c}, a), kSuccess);
  UID b = Create({b1, b2}, s1_);
  ASSERT_EQ(Members(a), (UIDs{a1, c}));
  // The order of selection decides. With a1 first, A is found complete, since its items are a1
  // and, through C, c1; A goes and C stays. With c1 first, C is complete by itself and takes c1,
  // so A lacks an item and stays.
  struct Case {
    const char* name;
    UIDs selected;
    UIDs dropped;
  } cases[] = {
      {"a1 then c1 takes A as a whole", {a1, c1}, {a}},
      {"c1 then a1 takes C, leaving A short of c1", {c1, a1}, {c}},
      {"two linksets at once", {b1, b2, c1}, {b, c}},
      {"one of B's two items", {b1}, {}},
      {"a free item", {Rect(s1_)}, {}},
  };
  for (const Case& cs : cases) {
    SelectExactly(cs.selected);
    EXPECT_EQ(IsEnabled("Ungroup", From::kLayout), !cs.dropped.empty()) << cs.name;
    UIDs before = DocumentList();
    // Invoked even when the entry is disabled, so the comparison below also shows that such a
    // choice deletes nothing.
    Invoke("Ungroup", From::kLayout);
    UIDs gone;
    for (UID uid : before)
      if (!db_->IsValidUID(uid)) gone.push_back(uid);
    // Compared as sets, because the order in which linksets are dropped doesn't matter.
    EXPECT_EQ(std::set<UID>(gone.begin(), gone.end()), std::set<UID>(cs.dropped.begin(), cs.dropped.end())) << cs.name;
    ExpectInvariants();
    // Undo brings back the same UIDs for the next case. After a case that dropped nothing it would
    // take back a step of the setup instead.
    if (!gone.empty()) {
      ASSERT_TRUE(session_->Processor().Undo(db_)) << cs.name;
    }
  }
}

TEST_F(ActionComponentTest, UngroupAllDropsEveryLinksetInOneStep) {
  EXPECT_FALSE(IsEnabled("Ungroup All Linksets", From::kPanel)) << "no linksets";
  UID a = Rect(s1_), b = Rect(s2_);
  Create({a}, s1_);
  UID outer = Create({b}, s2_);
  // An empty linkset inside outer makes three in all, spread over two spreads and two levels.
  Create({}, outer);
  EXPECT_TRUE(IsEnabled("Ungroup All Linksets", From::kPanel));
  // Counted after the setup, so the difference is the steps of the one command: three linksets,
  // one step, and a single undo restores them all.
  int32 steps = UndoCount();
  EXPECT_TRUE(Invoke("Ungroup All Linksets", From::kPanel));
  EXPECT_TRUE(DocumentList().empty());
  EXPECT_EQ(UndoCount(), steps + 1);
  EXPECT_FALSE(IsEnabled("Ungroup All Linksets", From::kPanel));
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(DocumentList().size(), 3u);
  ExpectInvariants();
}

// A drop that dissolves less than it was asked fails and is rolled back: the
// entry answers that it did nothing.
TEST_F(ActionComponentTest, AnEntryWhoseCommandFailsAnswersThatItDidNothing) {
  UID a = Rect(s1_), b = Rect(s1_);
  UID first = Create({a}, s1_);
  // The document's list names a page item, as a damaged file may hold it.
  RunAsCommand("Hand edit", [&] {
    // Written straight into the list data, past the manager, so that b is listed although it is no
    // linkset.
    InterfacePtr<ILinksetsGroupListData>(db_, kDocumentRootUID, UseDefaultIID())->AddLinkset(b);
    return kSuccess;
  });
  // Taken after the hand edit, which is an undoable step of its own.
  const int32 steps = UndoCount();
  EXPECT_TRUE(IsEnabled("Ungroup All Linksets", From::kPanel));
  EXPECT_FALSE(Invoke("Ungroup All Linksets", From::kPanel));
  // First could have been dropped, but b can't be dissolved, so the rollback restores first with
  // its member and leaves no undo step.
  EXPECT_EQ(DocumentList(), (UIDs{first, b}));
  EXPECT_EQ(Members(first), UIDs{a});
  EXPECT_EQ(UndoCount(), steps);
}

}  // namespace
