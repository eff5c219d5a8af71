// Renaming linksets, and moving linksets to the spread their items went to.
#include "tests/model/LinksetModelFixture.h"

namespace {

using LinksetRenameTest = LinksetModelFixture;

TEST_F(LinksetRenameTest, StoresTheNameAsGiven) {
  UID first = Create({}, s1_);
  UID second = Create({}, s1_);
  // All four names go to the same linkset, one after the other. "Linkset 1" is already the name of
  // `first`, so a duplicate is accepted, and neither blanks nor an empty name are changed or
  // refused.
  for (const char* name : {"Linkset 1", "  padded  ", "", "Ünïcödé"}) {
    ASSERT_EQ(Rename({second}, name), kSuccess) << name;
    EXPECT_EQ(NameOf(second), name);
  }
  // The loop left `second` named "Ünïcödé". Giving it the name of `first` again makes two
  // candidates for the lookup; with one candidate the order of creation would not be tested.
  ASSERT_EQ(Rename({second}, "Linkset 1"), kSuccess);
  EXPECT_EQ(Manager()->FindLinksetByName(PMString("Linkset 1")), first) << "the first created wins";
}

TEST_F(LinksetRenameTest, RefusesAnythingButOneNamedObject) {
  UID first = Create({}, s1_);
  UID second = Create({}, s1_);
  UID item = Item(s1_);
  // The bytes of the whole document are compared after the four refusals, so a rename that fails
  // but has already changed something would show up.
  std::vector<uchar> before = Content(db_);
  EXPECT_EQ(Rename({first, second}, "Both"), kFailure);
  EXPECT_EQ(Rename({}, "None"), kFailure);
  EXPECT_EQ(Rename({item}, "Item"), kFailure) << "a page item has no name";
  EXPECT_EQ(Rename({UID(9999)}, "Gone"), kFailure);
  EXPECT_EQ(Content(db_), before);
  EXPECT_EQ(NameOf(first), "Linkset 1");
}

class LinksetChangeSpreadTest : public LinksetModelFixture {
 protected:
  void SetUp() override {
    LinksetModelFixture::SetUp();
    // l = {a, n = {b, inner = {c}}} on s1.
    a_ = Item(s1_);
    b_ = Item(s1_);
    c_ = Item(s1_);
    // The linksets are made from the outside in, because the second argument of Create names the
    // parent, which has to exist by then.
    l_ = Create({a_}, s1_);
    n_ = Create({b_}, l_);
    inner_ = Create({c_}, n_);
  }
  UID a_, b_, c_, l_, n_, inner_;
};

TEST_F(LinksetChangeSpreadTest, TopLevelLinksetMovesBetweenSpreadLists) {
  UID stays = Create({}, s2_);
  ASSERT_EQ(ChangeSpread({l_}, UIDRef(db_, s2_)), kSuccess);
  // Just l_ was in the item list; n_ and inner_ follow because they are nested in it.
  for (UID linkset : {l_, n_, inner_}) EXPECT_EQ(SpreadOf(linkset), s2_);
  EXPECT_TRUE(Members(s1_).empty());
  // l_ is added behind the linkset already listed on s2, and the comparison checks that order.
  EXPECT_EQ(Members(s2_), (UIDs{stays, l_}));
  ExpectInvariants();
}

TEST_F(LinksetChangeSpreadTest, NestedLinksetChangesNoSpreadList) {
  ASSERT_EQ(ChangeSpread({n_}, UIDRef(db_, s3_)), kSuccess);
  // A nested linkset stands in its parent's member list and not in a spread's. Moving n_ therefore
  // takes inner_ along but leaves l_ on s1 and both spread lists as they were.
  EXPECT_EQ(SpreadOf(l_), s1_);
  EXPECT_EQ(SpreadOf(n_), s3_);
  EXPECT_EQ(SpreadOf(inner_), s3_);
  EXPECT_EQ(Members(s1_), (UIDs{l_}));
  EXPECT_TRUE(Members(s3_).empty());
}

TEST_F(LinksetChangeSpreadTest, LinksetOnTheTargetStillBringsItsNestedLinksets) {
  // inner_ is sent to s2 first so that the next call has something to bring back. l_ is already on
  // s1, and a command that skipped it for that reason would leave inner_ on s2.
  ASSERT_EQ(ChangeSpread({inner_}, UIDRef(db_, s2_)), kSuccess);
  ASSERT_EQ(ChangeSpread({l_}, UIDRef(db_, s1_)), kSuccess);
  EXPECT_EQ(SpreadOf(inner_), s1_);
  EXPECT_EQ(Members(s1_), (UIDs{l_}));
  ExpectInvariants();
}

TEST_F(LinksetChangeSpreadTest, WithoutTargetTheFirstFoundSpreadHoldsForAll) {
  // first = {holder = {t on s3}}, second = {u on s2}: both go to s3.
  UID t = AddItem(db_, s3_, PageItemKind::kTextFrame);
  UID u = Item(s2_);
  UID first = Create({}, s1_);
  UID holder = Create({t}, first);
  UID second = Create({u}, s2_);
  // The search goes down through `holder` to t and finds s3. That spread is then kept for
  // `second`, although its own item u is on s2.
  ASSERT_EQ(ChangeSpread({first, second}, UIDRef::gNull), kSuccess);
  EXPECT_EQ(SpreadOf(first), s3_);
  EXPECT_EQ(SpreadOf(holder), s3_);
  EXPECT_EQ(SpreadOf(second), s3_);
  EXPECT_EQ(Members(s3_), (UIDs{first, second}));
  ExpectInvariants();
}

TEST_F(LinksetChangeSpreadTest, WithoutTargetAGroupMemberGivesTheSpread) {
  UIDs children;
  UID group = Group(s2_, 2, &children);
  UID holder = Create({group}, s1_);
  ASSERT_EQ(ChangeSpread({holder}, UIDRef::gNull), kSuccess);
  EXPECT_EQ(SpreadOf(holder), s2_);
  ExpectInvariants();
}

TEST_F(LinksetChangeSpreadTest, WalkStopsQuietlyAndReportsSuccess) {
  UID empty = Create({}, s2_);
  std::vector<uchar> before = Content(db_);
  EXPECT_EQ(ChangeSpread({}, UIDRef(db_, s2_)), kSuccess) << "an empty list changes nothing";
  EXPECT_EQ(ChangeSpread({empty, l_}, UIDRef::gNull), kSuccess) << "no spread found: the walk stops";
  // a_ comes first in the list. Had the walk gone on, l_ would have moved to s3 and the bytes
  // compared below would differ.
  EXPECT_EQ(ChangeSpread({a_, l_}, UIDRef(db_, s3_)), kSuccess) << "a page item stops the walk";
  EXPECT_EQ(Content(db_), before);
}

TEST_F(LinksetChangeSpreadTest, ATargetWithoutListLeavesTopLevelLinksetsListed) {
  std::vector<uchar> before = Content(db_);
  // The target is a page item, which has no list of linksets to enter l_ in. The command then
  // changes nothing at all, rather than taking l_ off s1's list and leaving it listed nowhere.
  EXPECT_EQ(ChangeSpread({l_}, UIDRef(db_, a_)), kSuccess);
  EXPECT_EQ(Content(db_), before);
  ExpectInvariants();
}

TEST_F(LinksetChangeSpreadTest, FailsOnlyWithoutItemListOrDatabase) {
  InterfacePtr<ICommand> noList(CmdUtils::CreateCommand(kLinksetsChangeGroupSpreadCmdBoss));
  EXPECT_EQ(CmdUtils::ProcessCommand(noList), kFailure);
  InterfacePtr<ICommand> noDataBase(CmdUtils::CreateCommand(kLinksetsChangeGroupSpreadCmdBoss));
  // The UID is a real one; what is missing is the database in the list's reference.
  noDataBase->SetItemList(UIDList(UIDRef(nullptr, l_)));
  EXPECT_EQ(CmdUtils::ProcessCommand(noDataBase), kFailure);
}

}  // namespace
