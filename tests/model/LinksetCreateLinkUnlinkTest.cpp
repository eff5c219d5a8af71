// Creating linksets, linking objects into them and unlinking them again.
#include "tests/model/LinksetModelFixture.h"

namespace {

// Drives the create, link and unlink commands through the fixture's helpers and reads the result
// back from the member lists of spreads and linksets, the document's list and the spread each
// linkset records. Every test starts with three free page items on the first spread and builds the
// nesting it needs. Tests of refusals compare the document's content before and after, since a
// failed command must leave it as it was. Where a linkset is listed and which spread it records
// are separate facts, and many of the tests turn on the difference.
class LinksetCreateLinkUnlinkTest : public LinksetModelFixture {
 protected:
  void SetUp() override {
    LinksetModelFixture::SetUp();
    a_ = Item(s1_);
    b_ = Item(s1_);
    c_ = Item(s1_);
  }
  UID a_, b_, c_;
};

TEST_F(LinksetCreateLinkUnlinkTest, CreateOnASpreadListsTheNewLinksetLast) {
  UID first = Create({}, s1_);
  UIDs after;
  UIDRef spread(db_, s1_);
  // The last argument receives the command's item list after processing. Two page items go in and
  // one entry comes out, the new linkset, so the command replaces its own input.
  ASSERT_EQ(Process(kLinksetsCreateGroupCmdBoss, {a_, b_}, &spread, nullptr, &after), kSuccess);
  ASSERT_EQ(after.size(), 1u);
  UID made = after[0];
  EXPECT_EQ(db_->GetClass(made), kLinksetBoss);
  EXPECT_EQ(NameOf(made), "Linkset 2");
  EXPECT_EQ(SpreadOf(made), s1_);
  EXPECT_EQ(DocumentList(), (UIDs{first, made}));
  EXPECT_EQ(Members(s1_), (UIDs{first, made}));
  EXPECT_EQ(Members(made), (UIDs{a_, b_}));
  EXPECT_TRUE(Members(first).empty()) << "an empty item list makes an empty linkset";
  ExpectInvariants();
}

TEST_F(LinksetCreateLinkUnlinkTest, CreateReplacesLinkedItemsByTheirRoot) {
  UID l = Create({a_}, s1_);
  UID made = Create({a_, b_}, s1_);
  // a_ already belongs to l, so l stands in for it: the list {a_, b_} becomes {b_, l}. Being
  // nested now, l leaves the spread's list but still records s1_.
  EXPECT_EQ(Members(made), (UIDs{b_, l})) << "the root replaced a and went to the end";
  EXPECT_EQ(Members(s1_), (UIDs{made}));
  EXPECT_EQ(SpreadOf(l), s1_);
  ExpectInvariants();
}

TEST_F(LinksetCreateLinkUnlinkTest, CreateInsideALinksetTakesItsSpread) {
  UID onS2 = Item(s2_);
  UID t = Create({onS2}, s2_);
  UID made = Create({a_}, t);
  // The target is a linkset, not a spread, so the new linkset records what t records, s2_,
  // although a_ itself lies on s1_.
  EXPECT_EQ(SpreadOf(made), s2_);
  EXPECT_EQ(Members(t), (UIDs{onS2, made}));
  EXPECT_EQ(Members(s2_), (UIDs{t}));
  EXPECT_TRUE(Members(s1_).empty());
  ExpectInvariants();
}

TEST_F(LinksetCreateLinkUnlinkTest, CreateFailuresLeaveTheDocumentAsItWas) {
  std::vector<uchar> before = Content(db_);
  UIDRef page(db_, a_), none = UIDRef::gNull, document(db_, kDocumentRootUID);
  struct Case {
    const char* name;
    UIDList items;
    const UIDRef* target;
  } cases[] = {
      {"no target", List({b_}), nullptr},
      {"null target", List({b_}), &none},
      {"page item as target", List({b_}), &page},
      {"the document as target", List({b_}), &document},
      {"items without a database", UIDList(), &page},
  };
  for (const Case& c : cases) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kLinksetsCreateGroupCmdBoss));
    command->SetItemList(c.items);
    // Without a target the interface is left untouched, which keeps "no target" apart from "null
    // target", where a null reference is set on purpose.
    if (c.target) InterfacePtr<IUIDRefData>(command, UseDefaultIID())->Set(*c.target);
    EXPECT_EQ(CmdUtils::ProcessCommand(command), kFailure) << c.name;
    EXPECT_EQ(Content(db_), before) << c.name;
  }
  // The target is valid here and SetItemList is never called, so the missing list is the only
  // reason to fail.
  InterfacePtr<ICommand> unset(CmdUtils::CreateCommand(kLinksetsCreateGroupCmdBoss));
  InterfacePtr<IUIDRefData>(unset, UseDefaultIID())->Set(UIDRef(db_, s1_));
  EXPECT_EQ(CmdUtils::ProcessCommand(unset), kFailure) << "no item list";
  EXPECT_EQ(Content(db_), before);
}

TEST_F(LinksetCreateLinkUnlinkTest, LinkAppendsInOrderAndTakesLinksetsOffTheirSpread) {
  UID t = Create({c_}, s1_);
  ASSERT_EQ(Link({a_, b_}, t), kSuccess);
  EXPECT_EQ(Members(t), (UIDs{c_, a_, b_}));

  UID onS2 = Item(s2_);
  UID l = Create({onS2}, s2_);
  ASSERT_EQ(Link({l}, t), kSuccess);
  EXPECT_EQ(Members(t), (UIDs{c_, a_, b_, l}));
  EXPECT_TRUE(Members(s2_).empty());
  EXPECT_EQ(SpreadOf(l), s2_) << "linking leaves the spread field alone";
  ExpectInvariants();
}

TEST_F(LinksetCreateLinkUnlinkTest, LinkingAMemberBringsItsWholeRoot) {
  UID t = Create({c_}, s1_);
  UID l = Create({a_, b_}, s1_);
  ASSERT_EQ(Link({a_}, t), kSuccess);
  // a_ is replaced by its root l, so b_ comes along unasked and l keeps its own members. The
  // spread then lists t alone.
  EXPECT_EQ(Members(t), (UIDs{c_, l}));
  EXPECT_EQ(Members(l), (UIDs{a_, b_}));
  EXPECT_EQ(Members(s1_), (UIDs{t}));
  ExpectInvariants();
}

TEST_F(LinksetCreateLinkUnlinkTest, LinkNeverMakesALinksetItsOwnAncestor) {
  // p = {a, t = {b}}; d is free.
  UID p = Create({a_}, s1_);
  UID t = Create({b_}, p);
  UID d = Item(s1_);
  std::vector<uchar> before = Content(db_);
  struct Case {
    const char* name;
    UIDs items;
    UID target;
  } refused[] = {
      {"a linkset into itself", {p}, p},
      {"a parent into its child", {p}, t},
      {"a member of the target's tree", {b_}, t},
      {"the target's sibling member", {a_}, t},
  };
  // In each case the entry's root is p, and p either is the target or holds it, so linking that
  // root would close a loop. With no other entry left to link, the command fails.
  for (const Case& c : refused) {
    EXPECT_EQ(Link(c.items, c.target), kFailure) << c.name;
    EXPECT_EQ(Content(db_), before) << c.name;
  }
  // A free item among members of the target's tree: only the free item goes.
  ASSERT_EQ(Link({b_, d, a_}, t), kSuccess);
  // b_ and a_ both lead to the root p, which holds t, so they are passed over and stay where they
  // are. One entry that can be linked is enough for success.
  EXPECT_EQ(Members(t), (UIDs{b_, d}));
  EXPECT_EQ(Members(p), (UIDs{a_, t}));
  ExpectInvariants();
}

TEST_F(LinksetCreateLinkUnlinkTest, LinkListsARepeatedEntryOnce) {
  UID t = Create({}, s1_);
  ASSERT_EQ(Link({a_, b_, a_}, t), kSuccess);
  // The first occurrence decides the place: {a_, b_, a_} gives {a_, b_}.
  EXPECT_EQ(Members(t), (UIDs{a_, b_}));
  ExpectInvariants();
}

TEST_F(LinksetCreateLinkUnlinkTest, LinkFailsWithoutItemsOrTarget) {
  UID t = Create({}, s1_);
  std::vector<uchar> before = Content(db_);
  EXPECT_EQ(Link({}, t), kFailure);
  EXPECT_EQ(Link({a_}, kInvalidUID), kFailure);
  EXPECT_EQ(Link({a_}, b_), kFailure) << "a page item has no member list";
  EXPECT_EQ(Process(kLinksetsLinkToGroupCmdBoss, {a_}), kFailure) << "target never set";
  EXPECT_EQ(Content(db_), before);
}

TEST_F(LinksetCreateLinkUnlinkTest, UnlinkFreesItemsAndReturnsLinksetsToTheirSpread) {
  UID l = Create({a_, b_}, s1_);
  ASSERT_EQ(Unlink({a_}), kSuccess);
  EXPECT_EQ(Members(l), (UIDs{b_}));
  EXPECT_EQ(Manager()->GetParentLinkset(a_), kInvalidUID);

  UID onS2 = Item(s2_);
  UID p = Create({onS2}, s2_);
  UID n = Create({c_}, p);
  // n stays nested in p while its record changes from s2_ to s3_. The unlink below must therefore
  // put it on s3_, not on the spread where its former parent is listed.
  ASSERT_EQ(ChangeSpread({n}, UIDRef(db_, s3_)), kSuccess);  // n records s3
  ASSERT_EQ(Unlink({n}), kSuccess);
  EXPECT_EQ(Members(p), (UIDs{onS2}));
  EXPECT_EQ(Members(s3_), (UIDs{n}));
  EXPECT_EQ(SpreadOf(n), s3_);
  EXPECT_EQ(Members(l), (UIDs{b_})) << "an emptied parent is kept";
  ExpectInvariants();
}

TEST_F(LinksetCreateLinkUnlinkTest, UnlinkStopsAtTheFirstEntryWithoutParent) {
  UID l = Create({a_, c_}, s1_);
  // a_ is unlinked, b_ has no parent and ends the walk, so c_ is not reached and stays in l. What
  // was done before the stop stands, and the command reports success.
  ASSERT_EQ(Unlink({a_, b_, c_}), kSuccess);
  EXPECT_EQ(Members(l), (UIDs{c_}));
  EXPECT_EQ(Unlink({}), kFailure);
  EXPECT_EQ(Process(kLinksetsUnlinkFromGroupCmdBoss, {}), kFailure);
  InterfacePtr<ICommand> noDataBase(CmdUtils::CreateCommand(kLinksetsUnlinkFromGroupCmdBoss));
  // The list has an entry but no database to look it up in, which must fail just as an empty list
  // does.
  noDataBase->SetItemList(UIDList(UIDRef(nullptr, c_)));
  EXPECT_EQ(CmdUtils::ProcessCommand(noDataBase), kFailure);
  ExpectInvariants();
}

TEST_F(LinksetCreateLinkUnlinkTest, UnlinkTakesALinksetWhoseSpreadIsGoneToItsRootsSpread) {
  UID p = Create({a_}, s1_);
  UID n = Create({b_}, p);
  UID m = Create({c_}, n);
  // A damaged record: n and m name a spread that is no longer there.
  RunAsCommand("Hand edit", [&] {
    InterfacePtr<IUIDData>(db_, n, UseDefaultIID())->Set(UID(8888));
    InterfacePtr<IUIDData>(db_, m, UseDefaultIID())->Set(UID(8888));
    return kSuccess;
  });
  // n's own record is of no use, so its root p supplies s1_. The walk then goes on to a_, which
  // leaves p empty but still listed.
  ASSERT_EQ(Unlink({n, a_}), kSuccess);
  EXPECT_EQ(Members(p), UIDs{});
  EXPECT_EQ(SpreadOf(n), s1_);
  EXPECT_EQ(SpreadOf(m), s1_) << "the linksets inside it record where it went";
  EXPECT_EQ(Members(s1_), (UIDs{p, n}));
  ExpectInvariants();
}

TEST_F(LinksetCreateLinkUnlinkTest, UnlinkKeepsALinksetWhenNoSpreadCanTakeIt) {
  UID p = Create({a_}, s1_);
  UID n = Create({b_}, p);
  RunAsCommand("Hand edit", [&] {
    InterfacePtr<IUIDData>(db_, n, UseDefaultIID())->Set(UID(8888));
    // The root's record is broken as well, so the fallback to its spread fails too.
    InterfacePtr<IUIDData>(db_, p, UseDefaultIID())->Set(UID(8889));
    return kSuccess;
  });
  // n comes first and cannot be moved, so a_ behind it is not unlinked either, though it is a
  // plain page item. The result is still success.
  ASSERT_EQ(Unlink({n, a_}), kSuccess);
  EXPECT_EQ(Members(p), (UIDs{a_, n})) << "n stays where it is listed; the walk ends there";
}

TEST_F(LinksetCreateLinkUnlinkTest, LinksetsSurviveSavingAndReopening) {
  UID p = Create({a_}, s1_);
  UID n = Create({b_}, p);
  std::vector<UID> before{p, n};
  IDataBase* reopened = SaveAndReopen(db_);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(Content(reopened), Content(db_));
  // The fixture's helpers work on db_, so it has to point at the reopened database before they are
  // used. The UIDs noted earlier remain valid, as saving keeps them.
  db_ = reopened;
  EXPECT_EQ(Manager()->GetRootLinkset(b_), p);
  ExpectInvariants();
}

}  // namespace
