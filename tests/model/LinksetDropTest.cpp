// Dissolving linksets ("Ungroup"): members set free, the linkset taken out of
// every list and deleted, and nothing deleted that was not dissolved.
#include "tests/model/LinksetModelFixture.h"

namespace {

// Dissolves linksets in a prepared tree of three levels and checks what becomes of their contents:
// page items end up without a parent, while linksets inside move to the spread they record or, if
// that is gone, to the spread of their root. SetUp builds the tree with the create, link and
// change-spread commands, so each test starts from valid data. A drop works wholly or not at all,
// so failing cases compare the content before and after, and undo must restore it exactly.
class LinksetDropTest : public LinksetModelFixture {
 protected:
  void SetUp() override {
    LinksetModelFixture::SetUp();
    // p = {x, n = {m = {y}, c}, z} on s1; m records s2.
    x_ = Item(s1_);
    y_ = Item(s1_);
    c_ = Item(s1_);
    z_ = Item(s1_);
    p_ = Create({x_}, s1_);
    n_ = Create({}, p_);
    m_ = Create({y_}, n_);
    // New members go to the end, so c_ is linked only after m_ exists, and z_ only after n_. This
    // puts a linkset first in n_ and between two items in p_, places that undo has to restore.
    EXPECT_EQ(Link({c_}, n_), kSuccess);
    EXPECT_EQ(Link({z_}, p_), kSuccess);
    // Changes only what m_ records. It stays nested in n_, so a drop of n_ shows whether the
    // record or the place decides where m_ goes.
    EXPECT_EQ(ChangeSpread({m_}, UIDRef(db_, s2_)), kSuccess);
    EXPECT_EQ(Members(n_), (UIDs{m_, c_}));
  }
  UID x_, y_, c_, z_, p_, n_, m_;
};

TEST_F(LinksetDropTest, DroppingATopLevelLinksetFreesItsItems) {
  UID a = Item(s3_), b = Item(s3_);
  UID l = Create({a, b}, s3_);
  ASSERT_EQ(Drop({l}), kSuccess);
  EXPECT_FALSE(db_->IsValidUID(l));
  EXPECT_TRUE(db_->IsValidUID(a) && db_->IsValidUID(b)) << "page items are never deleted";
  EXPECT_TRUE(Members(s3_).empty());
  EXPECT_EQ(DocumentList(), (UIDs{p_, n_, m_}));
  EXPECT_EQ(Manager()->GetParentLinkset(a), kInvalidUID);
  ExpectInvariants();
}

TEST_F(LinksetDropTest, DroppingANestedLinksetMakesItsLinksetsTopLevel) {
  ASSERT_EQ(Drop({n_}), kSuccess);
  EXPECT_FALSE(db_->IsValidUID(n_));
  // n_ is taken out from between x_ and z_. Its members do not move up into p_: c_ becomes free
  // and m_ becomes top level.
  EXPECT_EQ(Members(p_), (UIDs{x_, z_}));
  EXPECT_EQ(Members(s2_), (UIDs{m_})) << "m goes to the spread it records";
  EXPECT_EQ(Members(m_), (UIDs{y_}));
  EXPECT_EQ(Manager()->GetParentLinkset(c_), kInvalidUID);
  EXPECT_EQ(DocumentList(), (UIDs{p_, m_}));
  ExpectInvariants();
}

TEST_F(LinksetDropTest, DroppingParentAndChildInEitherOrder) {
  for (const UIDs& order : {UIDs{p_, n_}, UIDs{n_, p_}}) {
    std::vector<uchar> before = Content(db_);
    ASSERT_EQ(Drop(order), kSuccess);
    EXPECT_FALSE(db_->IsValidUID(p_));
    EXPECT_FALSE(db_->IsValidUID(n_));
    EXPECT_EQ(DocumentList(), (UIDs{m_}));
    EXPECT_TRUE(Members(s1_).empty());
    EXPECT_EQ(Members(s2_), (UIDs{m_}));
    ExpectInvariants();
    // Undo brings the linksets back under the same UIDs, so the second order runs on the very tree
    // that the first one had.
    ASSERT_TRUE(session_->Processor().Undo(db_));
    EXPECT_EQ(Content(db_), before);
  }
}

TEST_F(LinksetDropTest, DroppingEveryLinksetEmptiesAllLists) {
  UID other = Create({Item(s3_)}, s3_);
  UIDs all = DocumentList();
  ASSERT_EQ(all, (UIDs{p_, n_, m_, other}));
  ASSERT_EQ(Drop(all), kSuccess);
  EXPECT_TRUE(DocumentList().empty());
  for (UID spread : {s1_, s2_, s3_, MasterSpreadUID(db_, 0)}) EXPECT_TRUE(Members(spread).empty());
  for (UID linkset : all) EXPECT_FALSE(db_->IsValidUID(linkset));
  ExpectInvariants();
}

TEST_F(LinksetDropTest, AnEntryThatIsNoLinksetFailsTheDropAndChangesNothing) {
  UID other = Create({}, s3_);
  const std::vector<uchar> before = Content(db_);
  // In the first list x_ stands between two linksets that could be dropped, so neither what comes
  // before the bad entry nor what comes after it may be dissolved.
  for (const UIDs& items : {UIDs{m_, x_, other}, UIDs{x_}}) {
    EXPECT_EQ(Drop(items), kFailure) << "a drop that dissolved less than it was asked";
    EXPECT_EQ(Content(db_), before);
  }
  ExpectInvariants();
}

TEST_F(LinksetDropTest, NestedLinksetWhoseSpreadIsGoneLeavesItsParentForTheRootsSpread) {
  // m records s2; s2 goes with y, as a stored file may have it.
  ASSERT_EQ(Process(kDeleteSpreadCmdBoss, {s2_}), kSuccess);
  ASSERT_FALSE(db_->IsValidUID(s2_));
  ASSERT_EQ(Drop({n_}), kSuccess);
  EXPECT_FALSE(db_->IsValidUID(n_)) << "not left half-done";
  // m_ cannot go to the missing s2_, so it takes s1_ from its root p_, and its record is rewritten
  // to match the list it is now in.
  EXPECT_EQ(SpreadOf(m_), s1_);
  EXPECT_EQ(Members(s1_), (UIDs{p_, m_}));
  EXPECT_EQ(Members(p_), (UIDs{x_, z_}));
}

TEST_F(LinksetDropTest, ATreeWhoseSpreadIsGoneIsDissolvedDeepestFirstOrNotAtAll) {
  // q = {r = {}} records a spread that is gone, as a stored file may have it.
  UID q = Create({}, s2_);
  UID r = Create({}, q);
  ASSERT_EQ(RunAsCommand("Hand edit",
                         [&] {
                           for (UID linkset : {q, r}) InterfacePtr<IUIDData>(db_, linkset, UseDefaultIID())->Set(UID(8888));
                           // q is also taken off the spread's list, so no list but the document's
                           // still names it.
                           InterfacePtr<ILinksetsItemListData>(db_, s2_, UseDefaultIID())->RemoveItem(q);
                           return kSuccess;
                         }),
            kSuccess);
  ASSERT_EQ(Members(q), (UIDs{r}));
  const std::vector<uchar> before = Content(db_);
  // Dissolving q would set r free, but neither r nor its root q records a spread that exists.
  EXPECT_EQ(Drop({q}), kFailure) << "r has nowhere to go";
  EXPECT_EQ(Content(db_), before);
  // With r first, r is empty and can be deleted without placing anything, and q then has no
  // linkset left inside it to place.
  ASSERT_EQ(Drop({r, q}), kSuccess);
  EXPECT_FALSE(db_->IsValidUID(q));
  EXPECT_FALSE(db_->IsValidUID(r));
}

TEST_F(LinksetDropTest, TheSameLinksetTwiceIsDroppedOnce) {
  // The second entry names a linkset that the first has already dissolved. This counts as done,
  // unlike a page item in the list, which fails the drop.
  ASSERT_EQ(Drop({m_, m_}), kSuccess);
  EXPECT_FALSE(db_->IsValidUID(m_));
  ExpectInvariants();
}

TEST_F(LinksetDropTest, FailsForAnEmptyListAndChangesNothing) {
  std::vector<uchar> before = Content(db_);
  EXPECT_EQ(Drop({}), kFailure);
  InterfacePtr<ICommand> noDataBase(CmdUtils::CreateCommand(kLinksetsDropGroupCmdBoss));
  noDataBase->SetItemList(UIDList(UIDRef(nullptr, p_)));
  EXPECT_EQ(CmdUtils::ProcessCommand(noDataBase), kFailure);
  EXPECT_EQ(Content(db_), before);
}

TEST_F(LinksetDropTest, UndoRestoresTheLinksetsTheirNamesSpreadsAndPlaces) {
  // A name of its own shows that undo restores the stored name and does not merely number the
  // linkset anew.
  ASSERT_EQ(Rename({n_}, "Middle"), kSuccess);
  std::vector<uchar> before = Content(db_);
  ASSERT_EQ(Drop({n_, p_}), kSuccess);
  std::vector<uchar> after = Content(db_);
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(Content(db_), before);
  EXPECT_EQ(NameOf(n_), "Middle");
  EXPECT_EQ(SpreadOf(m_), s2_);
  EXPECT_EQ(DocumentList(), (UIDs{p_, n_, m_}));
  // n_ must return to its old place between x_ and z_. Appending it again would give x_, z_, n_.
  EXPECT_EQ(Members(p_), (UIDs{x_, n_, z_}));
  ASSERT_TRUE(session_->Processor().Redo(db_));
  EXPECT_EQ(Content(db_), after);
}

}  // namespace
