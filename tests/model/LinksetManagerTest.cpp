// The manager's questions about the linkset tree, its names, members and
// bounds, its create and drop wrappers, and the utilities beside it.
#include "host/utils/UtilsBoss.h"
#include "model/manager/ILinksetsUtils.h"
#include "tests/model/LinksetModelFixture.h"

namespace {

class LinksetManagerTest : public LinksetModelFixture {
 protected:
  // The base must run first, since it makes the document and the spreads used here. The order of
  // the four creates matters too: it fixes the document's list and the default names, Linkset 1
  // for top_ up to Linkset 4 for other_, which later tests rely on.
  void SetUp() override {
    LinksetModelFixture::SetUp();
    // top = {a, mid = {b, deep = {c}}}, other = {d}; e is free.
    a_ = Item(s1_);
    b_ = Item(s1_);
    c_ = Item(s1_);
    d_ = Item(s1_);
    e_ = Item(s1_);
    top_ = Create({a_}, s1_);
    // A linkset as the target nests the new one in it, so top_ lists a_ and then mid_.
    mid_ = Create({b_}, top_);
    deep_ = Create({c_}, mid_);
    other_ = Create({d_}, s1_);
  }
  UID a_, b_, c_, d_, e_, top_, mid_, deep_, other_;
};

TEST_F(LinksetManagerTest, DocumentAndRootObjectGiveTheSameManager) {
  InterfacePtr<IPMUnknown> document(db_, kDocumentRootUID, IID_IDOCUMENT);
  InterfacePtr<ILinksetsManager> fromDocument(document, UseDefaultIID());
  ASSERT_TRUE(fromDocument);
  // Compares the pointers themselves: both ways must reach one object, not two managers with equal
  // answers.
  EXPECT_EQ(fromDocument.get(), Manager().get());
}

TEST_F(LinksetManagerTest, ParentRootAndAncestry) {
  auto manager = Manager();
  ExpectInvariants();
  // top_ is listed by a spread, but a spread does not count as a parent linkset. The free item e_
  // gets the same answer.
  EXPECT_EQ(manager->GetParentLinkset(top_), kInvalidUID);
  EXPECT_EQ(manager->GetParentLinkset(e_), kInvalidUID);
  EXPECT_EQ(manager->GetParentLinkset(c_), deep_);
  EXPECT_EQ(manager->GetParentLinkset(deep_), mid_);
  // A top linkset is its own root, while an item in no linkset has none.
  EXPECT_EQ(manager->GetRootLinkset(top_), top_);
  EXPECT_EQ(manager->GetRootLinkset(e_), kInvalidUID);
  EXPECT_EQ(manager->GetRootLinkset(c_), top_);
  EXPECT_EQ(manager->GetRootLinkset(d_), other_);
  EXPECT_TRUE(manager->IsInLinkset(top_, deep_));
  EXPECT_TRUE(manager->IsInLinkset(mid_, c_));
  EXPECT_FALSE(manager->IsInLinkset(deep_, mid_));
  // Ancestry is strict: a linkset is not in itself.
  EXPECT_FALSE(manager->IsInLinkset(mid_, mid_));
  EXPECT_FALSE(manager->IsInLinkset(other_, c_));
}

TEST_F(LinksetManagerTest, FirstCreatedListerIsTheParent) {
  // A damaged file lists d in `top` as well; `top` was created first.
  SetMembers(top_, {a_, mid_, d_});
  // other_ still lists d_ too. The document's list decides between them, with top_ in the first
  // place and other_ in the fourth.
  EXPECT_EQ(Manager()->GetParentLinkset(d_), top_);
}

TEST_F(LinksetManagerTest, StaleDocumentEntryEndsTheSearches) {
  // A document-list entry that names no object ends the walk with not found.
  RunAsCommand("Hand edit", [&] {
    InterfacePtr<ILinksetsGroupListData> document(db_, kDocumentRootUID, UseDefaultIID());
    // The bad entry goes in front, so a search meets it before any real linkset. Behind them, a_
    // and the name Linkset 1 would be found before the walk reached it.
    UIDList list = List({UID(9999)});
    list.Append(*document->GetLinksets());
    document->SetLinksets(list);
    return kSuccess;
  });
  // top_ still lists a_ and still bears the name asked for below; both are missed only because the
  // search stops at the first entry.
  EXPECT_EQ(Manager()->GetParentLinkset(a_), kInvalidUID);
  EXPECT_EQ(Manager()->FindLinksetByName(PMString("Linkset 1")), kInvalidUID);
}

TEST_F(LinksetManagerTest, WalksEndOnMemberListsFormingACycle) {
  // deep lists top: top -> mid -> deep -> top.
  SetMembers(deep_, {c_, top_});
  auto manager = Manager();
  // A cycle has no true root, so the test asks only that the climb ends with some linkset and does
  // not fix which one.
  EXPECT_NE(manager->GetRootLinkset(c_), kInvalidUID);
  EXPECT_TRUE(manager->IsInLinkset(top_, c_));
  EXPECT_FALSE(manager->IsInLinkset(other_, c_));
  UIDList items(db_), nested(db_);
  manager->CollectLinksetItems(top_, &items);
  manager->CollectNestedLinksets(top_, &nested);
  // Each item and linkset comes once although the lists lead round again. top_ appears among its
  // own nested linksets because deep_ lists it.
  EXPECT_EQ(items.UIDs(), (UIDs{a_, b_, c_}));
  EXPECT_EQ(nested.UIDs(), (UIDs{top_, mid_, deep_}));
  UIDList moved(db_), movedLinksets(db_), stray(db_);
  EXPECT_EQ(manager->CheckLinksetSpread(top_, &moved, &movedLinksets, &stray), ILinksetsManager::kSpreadStateSame);
  EXPECT_NE(manager->GetLinksetBounds(top_), PMRect());
  // Linking and dropping still end, and the linksets end listed again.
  EXPECT_EQ(Link({e_}, mid_), kSuccess);
  EXPECT_EQ(Drop({top_, mid_, deep_}), kSuccess);
  EXPECT_EQ(DocumentList(), (UIDs{other_}));
  // The invariants can be checked only now, since dropping the three linksets has removed the
  // cycle.
  ExpectInvariants();
}

TEST_F(LinksetManagerTest, DefaultNamesFillGaps) {
  // The fixture's linksets are Linkset 1 to 4.
  EXPECT_EQ((UIDs{top_, mid_, deep_, other_}), DocumentList());
  EXPECT_EQ(NameOf(top_), "Linkset 1");
  EXPECT_EQ(NameOf(other_), "Linkset 4");
  auto manager = Manager();
  EXPECT_EQ(manager->GetNewLinksetName().GetUTF8(), "Linkset 5");
  // Renaming deep_ frees the number 3, and the smallest free number is offered before 5. The
  // create below picks its own name by the same rule.
  ASSERT_EQ(Rename({deep_}, "Something"), kSuccess);
  EXPECT_EQ(manager->GetNewLinksetName().GetUTF8(), "Linkset 3");
  EXPECT_EQ(NameOf(Create({}, s2_)), "Linkset 3");
}

TEST_F(LinksetManagerTest, FreshDocumentStartsAtLinksetOne) {
  // Manager() looks in db_, so replacing it turns the question to the new document. The fixture's
  // UIDs belong to the old one and must not be used after this.
  db_ = NewDocument();
  EXPECT_EQ(Manager()->GetNewLinksetName().GetUTF8(), "Linkset 1");
}

TEST_F(LinksetManagerTest, FindByNameIsExactAndFindsTheFirstCreated) {
  // Two linksets may bear the same name. mid_ stands before other_ in the document's list and is
  // the one found; a change of case or a trailing space finds neither.
  ASSERT_EQ(Rename({other_}, "Linkset 2"), kSuccess);
  auto manager = Manager();
  EXPECT_EQ(manager->FindLinksetByName(PMString("Linkset 2")), mid_);
  EXPECT_EQ(manager->FindLinksetByName(PMString("linkset 2")), kInvalidUID);
  EXPECT_EQ(manager->FindLinksetByName(PMString("Linkset 2 ")), kInvalidUID);
  // The string-table key names no linkset, translated or not.
  EXPECT_EQ(manager->FindLinksetByName(PMString("#QV#181AkLinksetsLinksetKey")), kInvalidUID);
}

TEST_F(LinksetManagerTest, CopyNamesCountFromTwoAndEndAt999) {
  auto manager = Manager();
  // The first copy bears no number and the next one is 2, so there is no "copy 1".
  EXPECT_EQ(manager->GetCopyLinksetName(mid_).GetUTF8(), "Linkset 2 copy");
  ASSERT_EQ(Rename({deep_}, "Linkset 2 copy"), kSuccess);
  EXPECT_EQ(manager->GetCopyLinksetName(mid_).GetUTF8(), "Linkset 2 copy 2");
  ASSERT_EQ(Rename({other_}, "Linkset 2 copy 2"), kSuccess);
  EXPECT_EQ(manager->GetCopyLinksetName(mid_).GetUTF8(), "Linkset 2 copy 3");
  EXPECT_EQ(manager->GetCopyLinksetName(e_).GetUTF8(), "") << "a page item has no name";

  // With the base and copies 2 to 998 taken, 999 is answered unseen.
  ASSERT_EQ(RunAsCommand("Many",
                         [&] {
                           // The bare copy and copy 2 are already taken by deep_ and other_, so
                           // the loop fills 3 to 999. With 999 itself in use the answer is still
                           // 999: at the end of the range a caller may get a name that is already
                           // taken.
                           for (int n = 3; n <= 999; ++n) {
                             UID extra = Create({}, s2_);
                             std::string name = "Linkset 2 copy " + std::to_string(n);
                             if (Rename({extra}, name.c_str()) != kSuccess) return kFailure;
                           }
                           return kSuccess;
                         }),
            kSuccess);
  EXPECT_EQ(manager->GetCopyLinksetName(mid_).GetUTF8(), "Linkset 2 copy 999");
}

TEST_F(LinksetManagerTest, CollectsItemsDepthFirstAndNestedLinksetsAsASet) {
  // x = {a2, L = {b2, c2}, d2}
  UID a2 = Item(s2_), b2 = Item(s2_), c2 = Item(s2_), d2 = Item(s2_);
  UID x = Create({a2}, s2_);
  UID l = Create({b2, c2}, x);
  ASSERT_EQ(Link({d2}, x), kSuccess);
  ASSERT_EQ(Members(x), (UIDs{a2, l, d2}));
  auto manager = Manager();
  UIDList items = List({e_});  // nothing is cleared
  manager->CollectLinksetItems(x, &items);
  // The items of the nested linkset come where it stands among the members, between a2 and d2, and
  // e_ stays in front because the call only appends.
  EXPECT_EQ(items.UIDs(), (UIDs{e_, a2, b2, c2, d2}));
  UIDList nested(db_);
  manager->CollectNestedLinksets(x, &nested);
  EXPECT_EQ(nested.UIDs(), (UIDs{l}));
  nested.Clear();
  manager->CollectNestedLinksets(top_, &nested);
  // Compared as sets because the order of nested linksets is not part of what is tested.
  EXPECT_EQ(std::set<UID>(nested.UIDs().begin(), nested.UIDs().end()), (std::set<UID>{mid_, deep_}));
  UIDList noDataBase;
  manager->CollectLinksetItems(x, &noDataBase);
  // A list made without a database stays empty, though x has items to give.
  EXPECT_TRUE(noDataBase.IsEmpty());
}

TEST_F(LinksetManagerTest, BoundsWidenBeyondTheTolerance) {
  UID p = Item(s2_, {100, 100, 200, 200});
  UID q = Item(s2_, {100 - 5e-9, 50, 200 + 5e-9, 150});  // left and right within 1e-8
  UID r = Item(s2_, {100, 120, 250, 300});
  UID empty = Create({}, s2_);
  UID holder = Create({}, s2_);
  ASSERT_EQ(Link({empty}, holder), kSuccess);
  EXPECT_EQ(Manager()->GetLinksetBounds(holder), PMRect()) << "only empty nested linksets";
  ASSERT_EQ(Link({p, q}, holder), kSuccess);
  // Edges are left, top, right, bottom. The top moves from 100 to 50 for q, and the bottom stays
  // at p's 200. The sides of q reach only 5e-9 further, less than the tolerance, so 100 and 200
  // stand.
  EXPECT_EQ(Manager()->GetLinksetBounds(holder), (PMRect{100, 50, 200, 200}));
  ASSERT_EQ(Link({r}, holder), kSuccess);
  // Only the right and bottom edges grow, to 250 and 300; r's top of 120 lies inside the 50
  // already reached.
  EXPECT_EQ(Manager()->GetLinksetBounds(holder), (PMRect{100, 50, 250, 300}));
}

TEST_F(LinksetManagerTest, CreateFromItemsUsesTheFirstItemsSpread) {
  auto manager = Manager();
  UID f = Item(s2_);
  // f lies on the second spread and e_ on the first. The first item decides alone, and e_ becomes
  // a member all the same.
  UID made = manager->CreateLinksetFromItems(List({f, e_}));
  ASSERT_NE(made, kInvalidUID);
  EXPECT_EQ(SpreadOf(made), s2_);
  EXPECT_EQ(Members(s2_), (UIDs{made}));
  EXPECT_EQ(Members(made), (UIDs{f, e_}));

  // A linkset first: its recorded spread, here one its items do not lie on.
  ASSERT_EQ(ChangeSpread({other_}, UIDRef(db_, s3_)), kSuccess);
  UID g = Item(s1_);
  UID second = manager->CreateLinksetFromItems(List({other_, g}));
  ASSERT_NE(second, kInvalidUID);
  // The items of other_ lie on s1_, so s3_ can only have come from the record changed above.
  EXPECT_EQ(SpreadOf(second), s3_);
  EXPECT_EQ(Members(second), (UIDs{other_, g}));

  UID onMaster = Item(MasterSpreadUID(db_, 0));
  UID third = manager->CreateLinksetFromItems(List({onMaster}));
  EXPECT_EQ(SpreadOf(third), MasterSpreadUID(db_, 0));
  ExpectInvariants();
}

TEST_F(LinksetManagerTest, CreateFromItemsWithoutASpreadMakesNothing) {
  auto manager = Manager();
  // The whole content is compared at the end, so a refused call may not leave even a half-made
  // linkset behind.
  std::vector<uchar> before = Content(db_);
  EXPECT_EQ(manager->CreateLinksetFromItems(UIDList(db_)), kInvalidUID);
  // The document itself has no spread to give.
  EXPECT_EQ(manager->CreateLinksetFromItems(List({kDocumentRootUID, e_})), kInvalidUID);
  EXPECT_EQ(manager->CreateLinksetFromItems(List({UID(7777)})), kInvalidUID);
  EXPECT_EQ(Content(db_), before);
}

TEST_F(LinksetManagerTest, DropLinksetsAnswersTheCommandsResult) {
  auto manager = Manager();
  EXPECT_EQ(manager->DropLinksets(List({other_})), kSuccess);
  EXPECT_FALSE(db_->IsValidUID(other_));
  // An empty list is a failure, not a success with nothing to do.
  EXPECT_EQ(manager->DropLinksets(UIDList(db_)), kFailure);
  ExpectInvariants();
}

TEST_F(LinksetManagerTest, UtilitiesAnswerParentAndFirstItemSpread) {
  InterfacePtr<ILinksetsUtils> utils(UtilsBoss::QueryUtils<ILinksetsUtils>());
  ASSERT_TRUE(utils);
  EXPECT_EQ(utils->GetParentLinkset(UIDRef(db_, a_)), top_);
  EXPECT_EQ(utils->GetParentLinkset(UIDRef(db_, e_)), kInvalidUID);
  EXPECT_EQ(utils->GetParentLinkset(UIDRef::gNull), kInvalidUID);

  // The first member's spread wins over the stored one.
  ASSERT_EQ(ChangeSpread({other_}, UIDRef(db_, s2_)), kSuccess);
  // The record now says s2_ while d_ still lies on s1_, which tells the two sources apart.
  EXPECT_EQ(utils->GetFirstItemSpread(UIDRef(db_, other_)), s1_);
  EXPECT_EQ(utils->GetFirstItemSpread(UIDRef(db_, Create({}, s2_))), kInvalidUID);
  UID firstIsLinkset = Create({}, s3_);
  ASSERT_EQ(Link({Create({}, s3_), Item(s3_)}, firstIsLinkset), kSuccess);
  // The second member is a page item with a spread, but the search does not go past the first
  // member or down into a linkset found there.
  EXPECT_EQ(utils->GetFirstItemSpread(UIDRef(db_, firstIsLinkset)), kInvalidUID);
  EXPECT_EQ(utils->GetFirstItemSpread(UIDRef::gNull), kInvalidUID);
}

}  // namespace
