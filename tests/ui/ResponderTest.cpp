// The responder: both observers on every made and opened document, off
// before it closes, and the repair of an opened document's linksets.
#include "host/data/IIntData.h"
#include "host/service/DocumentSignals.h"
#include "tests/ui/DocumentTrackingFixture.h"

namespace {

// Tests what happens around a document's opening and closing. Most tests make linksets with
// commands, damage their lists directly, call Reopen and compare members, spreads and the document
// list with what the repair should leave. The others look at the observers through their effects:
// grouping items changes a linkset's members while they are attached and leaves them alone after
// the close signal. Reopen replaces db_, so UIDs carry over but pointers into the old document do
// not.
class ResponderTest : public DocumentTrackingFixture {
 protected:
  // Edits a linkset's recorded spread directly, as a stored file may hold it.
  void SetSpreadOf(UID linkset, UID spread) {
    RunAsCommand("Hand edit", [&] {
      InterfacePtr<IUIDData>(db_, linkset, IID_IUIDDATA)->Set(spread);
      return kSuccess;
    });
  }
  // Saves, opens the file as the user would, and works on the opened document.
  void Reopen() {
    db_ = SaveAndReopen(db_);
    ASSERT_NE(db_, nullptr);
  }
  UndoHistory* History() { return session_->HistoryFor(db_); }
};

TEST_F(ResponderTest, OpeningDropsVanishedMembersAndMembersInsideHostGroups) {
  UID a = Item(s1_), b = Item(s1_);
  UIDs children;
  UID group = Group(s1_, 2, &children);
  UID linkset = Create({a, b}, s1_);
  // Of six entries three stay: 4242 and 4243 name no object, and the child lies inside the group.
  // The group itself is an ordinary member and is kept.
  SetMembers(linkset, {UID(4242), a, children[0], UID(4243), b, group});
  Reopen();
  EXPECT_EQ(Members(linkset), (UIDs{a, b, group}));
  ExpectInvariants();
}

TEST_F(ResponderTest, OpeningDissolvesEmptyLinksetsWhoseSpreadIsGoneAndKeepsTheOthers) {
  UID inner = Create({}, s1_);
  UID gone = Create({inner}, s1_);
  UID kept = Create({}, s2_);
  // Only the outer linkset loses its spread; inner still records s1_ but goes too, being empty and
  // inside it. The one on s2_ is just as empty and stays, because its spread exists.
  SetSpreadOf(gone, UID(4242));
  SetMembers(s1_, {});  // the spread list as a file whose spread vanished would leave it
  Reopen();
  EXPECT_FALSE(db_->IsValidUID(gone));
  EXPECT_FALSE(db_->IsValidUID(inner));
  EXPECT_TRUE(db_->IsValidUID(kept));
  EXPECT_EQ(DocumentList(), (UIDs{kept}));
  ExpectInvariants();
}

TEST_F(ResponderTest, OpeningDissolvesAnEmptyTreeWhoseSpreadIsGoneDeepestFirst) {
  // The outermost linkset made first: the walk in UID order would meet it
  // before the linksets inside it.
  UID outer = Create({}, s1_);
  UID middle = Create({}, outer);
  UID inner = Create({}, middle);
  // Each level records the missing spread, so none of the three offers a place to keep the tree.
  for (UID linkset : {outer, middle, inner}) SetSpreadOf(linkset, UID(4242));
  SetMembers(s1_, {});
  Reopen();
  for (UID gone : {outer, middle, inner}) EXPECT_FALSE(db_->IsValidUID(gone)) << gone;
  EXPECT_TRUE(DocumentList().empty()) << "nothing stays behind, out of the panel's sight";
  ExpectInvariants();
}

TEST_F(ResponderTest, OpeningPutsALinksetOnTheSpreadWithMostItemsAndUnlinksTheRest) {
  UID a1 = Item(s1_), a2 = Item(s1_), a3 = Item(s1_), b = Item(s2_);
  UID linkset = Create({b}, s2_);
  // Three items on s1_ against one on s2_: the linkset moves to s1_, b is unlinked, and both
  // spread lists follow.
  SetMembers(linkset, {b, a1, a2, a3});
  Reopen();
  EXPECT_EQ(SpreadOf(linkset), s1_);
  EXPECT_EQ(Members(linkset), (UIDs{a1, a2, a3}));
  EXPECT_EQ(Members(s1_), (UIDs{linkset}));
  EXPECT_TRUE(Members(s2_).empty());
  ExpectInvariants();
}

TEST_F(ResponderTest, OnATieTheSpreadLaterInTheDocumentWins) {
  // A new spread moved to the front: its UID is the highest, its place the first.
  UIDs made;
  ASSERT_EQ(RunHost(kNewSpreadCmdBoss, {s1_}, {}, &made), kSuccess);
  UID front = made.at(0);
  ASSERT_EQ(RunHost(kMoveSpreadCmdBoss, {front},
                    [](ICommand* command) { InterfacePtr<IIntData>(command, UseDefaultIID())->Set(0); }),
            kSuccess);
  // Makes sure the move worked, since the second case below means nothing unless front comes
  // first.
  ASSERT_EQ(SpreadUID(db_, 0), front);

  struct Case {
    const char* name;
    UID first, second, expected;
  };
  // Two items on each side make the tie. In the second case front has the higher UID but the
  // earlier place, so s1_ winning shows that place decides and not UID.
  for (const Case& test : {Case{"s1 and s3", s1_, s3_, s3_}, Case{"front and s1", front, s1_, s1_}}) {
    SCOPED_TRACE(test.name);
    UID a = Item(test.first), b = Item(test.first), c = Item(test.second), d = Item(test.second);
    UID linkset = Create({a, b}, test.first);
    // The spreads alternate in the list, so the repair has to pick out the winner's two items and
    // keep their order.
    SetMembers(linkset, {a, c, b, d});
    Reopen();
    EXPECT_EQ(SpreadOf(linkset), test.expected);
    UIDs expected = test.expected == test.first ? UIDs{a, b} : UIDs{c, d};
    EXPECT_EQ(Members(linkset), expected);
    ExpectInvariants();
  }
}

TEST_F(ResponderTest, ANestedLinksetLyingWhollyElsewhereFollowsItsItems) {
  UID a1 = Item(s1_), a2 = Item(s1_), b = Item(s2_);
  UID nested = Create({}, s1_);
  UID outer = Create({a1, a2, nested}, s1_);
  // The nested linkset's only item is on s2_ while outer has two on s1_, so it leaves outer and
  // becomes a top-level linkset on s2_ instead of losing b.
  SetMembers(nested, {b});
  Reopen();
  EXPECT_EQ(SpreadOf(outer), s1_);
  EXPECT_EQ(Members(outer), (UIDs{a1, a2}));
  EXPECT_EQ(SpreadOf(nested), s2_);
  EXPECT_EQ(Members(s2_), (UIDs{nested}));
  EXPECT_EQ(Members(nested), (UIDs{b}));
  ExpectInvariants();
}

TEST_F(ResponderTest, TheRepairedDocumentOpensWithNothingToUndo) {
  UID a = Item(s1_), b = Item(s2_), c = Item(s2_);
  UID linkset = Create({a}, s1_);
  // One item on s1_, two on s2_ and one missing object: the linkset moves to s2_ and keeps b and
  // c.
  SetMembers(linkset, {a, b, c, UID(4242)});
  Reopen();
  EXPECT_EQ(Members(linkset), (UIDs{b, c}));
  ASSERT_NE(History(), nullptr);
  // The repair leaves no step to undo, so a user can't bring the damage back, yet the document
  // still counts as modified.
  EXPECT_FALSE(History()->CanUndo());
  EXPECT_TRUE(db_->IsModified()) << "the repair changed the document";
}

TEST_F(ResponderTest, ASoundDocumentOpensUnchangedAndFollowsEdits) {
  UID a = Item(s1_), b = Item(s1_);
  UID linkset = Create({a, b}, s1_);
  const std::vector<uchar> saved = Content(db_);
  Reopen();
  EXPECT_EQ(Content(db_), saved);
  EXPECT_FALSE(db_->IsModified());
  // Grouping after the opening shows that the observer was attached to the opened document too:
  // the group takes the place of a and b.
  UID group = HostGroup({a, b});
  EXPECT_EQ(Members(linkset), (UIDs{group})) << "the opened document's observer follows the grouping";
}

TEST_F(ResponderTest, ClosingDetachesBothObserversAndSaveSignalsChangeNothing) {
  UID a = Item(s1_), b = Item(s1_), c = Item(s1_);
  UID linkset = Create({a, b, c}, s1_);
  const std::vector<uchar> before = Content(db_);
  // Bytes are compared after all three save signals, the failed save included.
  for (ServiceID signal : {kBeforeSaveDocSignalResponderService, kAfterSaveDocSignalResponderService,
                           kFailedSaveDocSignalResponderService})
    EXPECT_EQ(DocumentSignals::Send(signal, db_), kSuccess);
  EXPECT_EQ(Content(db_), before);

  // Sends the signal alone and leaves the document open, so that edits can still be made and their
  // lack of effect seen.
  ASSERT_EQ(DocumentSignals::Send(kBeforeCloseDocSignalResponderService, db_), kSuccess);
  UID group = HostGroup({a, b});
  ASSERT_NE(group, kInvalidUID);
  EXPECT_EQ(Members(linkset), (UIDs{a, b, c})) << "no observer follows the grouping any more";
  // With the observer attached, selecting c would bring in more of its linkset; now it stays
  // alone.
  Select({c});
  EXPECT_EQ(Selected(), (UIDs{c})) << "no observer extends the selection any more";
}

}  // namespace
