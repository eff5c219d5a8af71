// The rules for lists about to be linked (whole linksets, parents into
// children, items of host groups) and for linksets whose items moved to
// another spread.
#include "host/alerts/AlertService.h"
#include "tests/model/LinksetModelFixture.h"

namespace {

constexpr const char* kWholeQuestion = "Selection contains items of Linkset. Have to use whole groups?";
constexpr const char* kParentIntoChild = "Parent can not moved into child.";
constexpr const char* kItemInGroup =
    "It can't move an isolated item from group. You must move with whole group, or ungroup it first.";

class LinksetRulesTest : public LinksetModelFixture {
 protected:
  void SetUp() override {
    LinksetModelFixture::SetUp();
    a_ = Item(s1_);
    b_ = Item(s1_);
    c_ = Item(s1_);
    free_ = Item(s1_);
    l_ = Create({a_, b_, c_}, s1_);  // l = {a, b, c}
    target_ = Create({}, s1_);
  }
  // Runs PrepareItemsForLinkset on `items` and answers the rewritten list.
  bool16 Prepare(UIDs* items, UID target) {
    // The list is rewritten in place, so the caller's vector is overwritten even when the answer
    // is false. kInvalidUID as target becomes a nil reference.
    UIDList list = List(*items);
    bool16 result =
        Manager()->PrepareItemsForLinkset(&list, target == kInvalidUID ? UIDRef::gNull : UIDRef(db_, target));
    *items = list.UIDs();
    return result;
  }
  // The kind put in front tells a question ("modal: ") from a refusal ("warning: "). The whole log
  // is read, so a test that prepares several times has to clear it in between.
  std::vector<std::string> AlertTexts() {
    std::vector<std::string> texts;
    for (const AlertRecord& record : session_->Alerts().Log()) texts.push_back(record.kind + ": " + record.text);
    return texts;
  }
  UID a_, b_, c_, free_, l_, target_;
};

TEST_F(LinksetRulesTest, WhollySelectedLinksetStandsForItsItemsWithoutAQuestion) {
  // a, b and c are all the members of l, so they are taken out of {a, free, b, c} and l is added
  // at the end, which gives {free, l}. The place of the first replaced item is not kept.
  UIDs items{a_, free_, b_, c_};
  ASSERT_TRUE(Prepare(&items, target_));
  EXPECT_EQ(items, (UIDs{free_, l_}));
  EXPECT_TRUE(AlertTexts().empty());
  ASSERT_EQ(Link(items, target_), kSuccess);
  EXPECT_EQ(Members(target_), (UIDs{free_, l_}));
  ExpectInvariants();
}

TEST_F(LinksetRulesTest, PartlySelectedLinksetAsksOnce) {
  // Two of the three members are selected. "Yes" widens the selection to l and leaves its members
  // alone; "No" keeps a and b in the list and unlinks them at once, so l is down to {c} before
  // anything is linked to the target.
  struct Case {
    const char* answer;
    UIDs items;
    UIDs lMembers;
  } cases[] = {
      {"Yes", {l_}, {a_, b_, c_}},
      {"No", {a_, b_}, {c_}},
  };
  for (const Case& c : cases) {
    std::vector<uchar> before = Content(db_);
    session_->Alerts().Clear();
    // The answer has to be queued before Prepare runs, because the question is put and answered
    // inside that call.
    session_->Alerts().QueueAnswer(c.answer);
    UIDs items{a_, b_};
    ASSERT_TRUE(Prepare(&items, target_)) << c.answer;
    EXPECT_EQ(items, c.items) << c.answer;
    EXPECT_EQ(Members(l_), c.lMembers) << c.answer;
    ASSERT_EQ(session_->Alerts().Log().size(), 1u) << c.answer;
    const AlertRecord& asked = session_->Alerts().Log()[0];
    EXPECT_EQ(asked.kind, "modal");
    EXPECT_EQ(asked.text, kWholeQuestion);
    EXPECT_EQ(asked.buttons, (std::vector<std::string>{"Yes", "No"}));
    ExpectInvariants();
    // "Yes" changes nothing in the document, so there is no step of its own to undo, and an Undo
    // would take back a step of SetUp instead. After "No" the undo puts a and b back into l.
    if (Content(db_) != before) {
      ASSERT_TRUE(session_->Processor().Undo(db_));
    }
  }
}

TEST_F(LinksetRulesTest, OneAnswerHoldsForEveryLinksetOfTheRun) {
  UID d = Item(s1_), e = Item(s1_);
  UID l2 = Create({d, e}, s1_);
  // Both l and l2 are partly selected, but one answer is queued and one question is logged: the
  // "No" given for the first linkset is used for the second as well.
  session_->Alerts().QueueAnswer("No");
  UIDs items{a_, d};
  ASSERT_TRUE(Prepare(&items, target_));
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{std::string("modal: ") + kWholeQuestion}));
  EXPECT_EQ(items, (UIDs{a_, d}));
  EXPECT_EQ(Members(l_), (UIDs{b_, c_}));
  EXPECT_EQ(Members(l2), (UIDs{e}));

  session_->Alerts().Clear();
  session_->Alerts().QueueAnswer("Yes");
  // The first run left l = {b, c} and l2 = {e}. Now b is a part of l and brings up the question,
  // while e is the whole of l2, which needs none. Both linksets end up in the list after a single
  // question.
  items = {b_, e};
  ASSERT_TRUE(Prepare(&items, target_));
  EXPECT_EQ(items, (UIDs{l_, l2}));
  EXPECT_EQ(session_->Alerts().Log().size(), 1u);
}

TEST_F(LinksetRulesTest, SplittingQueuesEachMemberOnceSoAllAreUnlinked) {
  // Three items of one root, answered "No": every selected one leaves l.
  UID d = Item(s1_);
  ASSERT_EQ(Link({d}, l_), kSuccess);  // l = {a, b, c, d}
  session_->Alerts().QueueAnswer("No");
  // c is left out, so l stays partly selected and the question comes up. Three members leaving the
  // same linkset show that the unlinking does not end with the first of them.
  UIDs items{a_, b_, d};
  ASSERT_TRUE(Prepare(&items, target_));
  EXPECT_EQ(items, (UIDs{a_, b_, d}));
  EXPECT_EQ(Members(l_), (UIDs{c_}));
  ExpectInvariants();
}

TEST_F(LinksetRulesTest, WhollySelectedNestedLinksetReplacesItsItemsFirst) {
  // l = {a, b, c, n = {x, y}}: selecting x, y and a, answered "No", moves n and a.
  UID x = Item(s1_), y = Item(s1_);
  UID n = Create({x, y}, l_);
  session_->Alerts().QueueAnswer("No");
  // x and y are all of n, so n takes their place and the list becomes {a, n}. Seen from l, a and n
  // are then selected but b and c are not, which makes l partly selected and brings up the
  // question.
  UIDs items{x, y, a_};
  ASSERT_TRUE(Prepare(&items, target_));
  EXPECT_EQ(items, (UIDs{a_, n}));
  EXPECT_EQ(Members(l_), (UIDs{b_, c_}));
  // Unlinked from l, n is a top-level linkset and must be listed by its spread until it is linked
  // again; it goes to the end of s1's list.
  EXPECT_EQ(Members(s1_), (UIDs{l_, target_, n}));
  ASSERT_EQ(Link(items, target_), kSuccess);
  EXPECT_EQ(Members(target_), (UIDs{a_, n}));
  ExpectInvariants();
}

TEST_F(LinksetRulesTest, UnselectedNestedLinksetLeavesItsParentPartlySelected) {
  // l = {a, b, c, m = {x, y}}: a, b and c selected, m's items not.
  UID x = Item(s1_), y = Item(s1_);
  // A nested linkset counts as a member of l like an item does. With m unselected, a, b and c are
  // not the whole of l, and "Yes" brings m along inside l.
  UID m = Create({x, y}, l_);
  struct Case {
    const char* answer;
    UIDs items;
    UIDs lMembers;
  } cases[] = {
      {"Yes", {l_}, {a_, b_, c_, m}},
      {"No", {a_, b_, c_}, {m}},
  };
  for (const Case& c : cases) {
    std::vector<uchar> before = Content(db_);
    session_->Alerts().Clear();
    session_->Alerts().QueueAnswer(c.answer);
    UIDs items{a_, b_, c_};
    ASSERT_TRUE(Prepare(&items, target_)) << c.answer;
    EXPECT_EQ(items, c.items) << c.answer;
    EXPECT_EQ(Members(l_), c.lMembers) << c.answer;
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{std::string("modal: ") + kWholeQuestion})) << c.answer;
    ExpectInvariants();
    if (Content(db_) != before) {
      ASSERT_TRUE(session_->Processor().Undo(db_));
    }
  }
}

TEST_F(LinksetRulesTest, NestedLinksetIsUnlinkedToBeLinkedWhole) {
  UID x = Item(s1_);
  UID n = Create({x}, l_);
  // A linkset named in the list is not widened to its parent. n is taken out of l and stands on s1
  // as a top-level linkset, which is the state Link starts from.
  UIDs items{n};
  ASSERT_TRUE(Prepare(&items, target_));
  EXPECT_EQ(items, (UIDs{n}));
  EXPECT_EQ(Manager()->GetParentLinkset(n), kInvalidUID);
  EXPECT_EQ(Members(s1_), (UIDs{l_, target_, n}));
  ASSERT_EQ(Link(items, target_), kSuccess);
  EXPECT_EQ(Members(target_), (UIDs{n}));
  ExpectInvariants();
}

TEST_F(LinksetRulesTest, ParentIntoItselfOrItsChildIsRefused) {
  UID child = Create({}, l_);
  // The target is once the linkset nested in l and once l itself. Both would make l its own
  // ancestor, and both get the same warning and leave the document unchanged.
  for (UID into : {child, l_}) {
    session_->Alerts().Clear();
    std::vector<uchar> before = Content(db_);
    UIDs items{l_};
    EXPECT_FALSE(Prepare(&items, into));
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{std::string("warning: ") + kParentIntoChild}));
    EXPECT_EQ(Content(db_), before);
  }
  // Found also when the linkset comes from whole items.
  session_->Alerts().Clear();
  // `child` is empty and so does not keep l from being wholly selected. l replaces its three items
  // without a question, and the check against the target then finds it, so the warning is the one
  // entry in the log.
  UIDs items{a_, b_, c_};
  EXPECT_FALSE(Prepare(&items, child));
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{std::string("warning: ") + kParentIntoChild}));
}

TEST_F(LinksetRulesTest, NilTargetDisablesTheTargetChecks) {
  UIDs items{a_, b_, c_};
  // Without a target there is no parent to compare with, but the items are still replaced by their
  // linkset.
  EXPECT_TRUE(Prepare(&items, kInvalidUID));
  EXPECT_EQ(items, (UIDs{l_}));
}

TEST_F(LinksetRulesTest, FreeItemOfAHostGroupIsRefused) {
  UIDs children;
  UID group = Group(s1_, 2, &children);
  std::vector<uchar> before = Content(db_);
  // free_ alone would be accepted; one grouped item is enough to refuse the whole list.
  UIDs items{free_, children[0]};
  EXPECT_FALSE(Prepare(&items, target_));
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{std::string("warning: ") + kItemInGroup}));
  EXPECT_EQ(Content(db_), before);
  // The whole group, or a grouped item inside a linkset, is fine.
  session_->Alerts().Clear();
  items = {group};
  EXPECT_TRUE(Prepare(&items, target_));
  // children[1] becomes the fourth member of l while staying in its host group. Selecting all four
  // lets l stand for them, so no single grouped item is left in the list to be refused.
  ASSERT_EQ(Link({children[1]}, l_), kSuccess);
  items = {a_, b_, c_, children[1]};
  EXPECT_TRUE(Prepare(&items, target_));
  EXPECT_EQ(items, (UIDs{l_}));
  EXPECT_TRUE(AlertTexts().empty());
}

TEST_F(LinksetRulesTest, ResolveWithoutMemberListChangesNothing) {
  // free_ is a page item without a member list, so the answer is false, and the list being built
  // and the list of items to unlink both stay as they were.
  UIDList items = List({a_});
  UIDList toUnlink(db_);
  int32 answer = ILinksetsManager::kNotAsked;
  EXPECT_FALSE(Manager()->ResolveWholeLinkset(free_, &items, &answer, &toUnlink));
  EXPECT_EQ(items.UIDs(), (UIDs{a_}));
  EXPECT_TRUE(toUnlink.IsEmpty());
  // An empty linkset counts as wholly selected.
  EXPECT_TRUE(Manager()->ResolveWholeLinkset(target_, &items, &answer, &toUnlink));
  EXPECT_EQ(items.UIDs(), (UIDs{a_, target_}));
  // The answer is passed by pointer. It still says kNotAsked because neither call had to put the
  // question.
  EXPECT_EQ(answer, ILinksetsManager::kNotAsked);
}

class LinksetSpreadCheckTest : public LinksetModelFixture {
 protected:
  void SetUp() override {
    LinksetModelFixture::SetUp();
    a_ = Item(s1_);
    b_ = Item(s1_);
    c_ = Item(s1_);
    l_ = Create({a_, b_, c_}, s1_);
  }
  // Moves a page item to `spread` the way the host's move does.
  void Move(UID item, UID spread) {
    // The move changes the page hierarchy alone. Member lists and the spreads the linksets hold
    // stay as they were, and that difference is what CheckLinksetSpread has to judge.
    RunAsCommand("Move", [&] {
      InterfacePtr<IHierarchy> node(db_, item, UseDefaultIID());
      // The old parent is found through the node, so it has to be fetched before SetParentUID
      // below replaces it; later the item would be removed from the wrong child list.
      InterfacePtr<IHierarchy> from(db_, node->GetParentUID(), UseDefaultIID());
      InterfacePtr<IHierarchy> to(db_, spread, UseDefaultIID());
      from->RemoveChild(item);
      node->SetParentUID(spread);
      to->AddChild(item);
      return kSuccess;
    });
  }
  struct Result {
    int32 state;
    UIDs moved, movedLinksets, stray;
  };
  Result Check(UID linkset, const UIDs& moved) {
    // The moved list goes in filled and comes back without what the check has dealt with. The
    // other two start empty and are filled by the call.
    UIDList movedItems = List(moved), movedLinksets(db_), stray(db_);
    int32 state = Manager()->CheckLinksetSpread(linkset, &movedItems, &movedLinksets, &stray);
    return {state, movedItems.UIDs(), movedLinksets.UIDs(), stray.UIDs()};
  }
  UID a_, b_, c_, l_;
};

TEST_F(LinksetSpreadCheckTest, ClassifiesALinksetAgainstItsSpread) {
  UID outside = Item(s2_);
  Result same = Check(l_, {a_, outside});
  EXPECT_EQ(same.state, ILinksetsManager::kSpreadStateSame);
  EXPECT_EQ(same.moved, (UIDs{outside})) << "items below the linkset leave the moved list";
  EXPECT_TRUE(same.stray.empty());

  // b is now on s2 while a and c are still on s1, the spread l holds. The parts disagree, and b is
  // reported as the stray one.
  Move(b_, s2_);
  Result mixed = Check(l_, {b_});
  EXPECT_EQ(mixed.state, ILinksetsManager::kSpreadStateMixed);
  EXPECT_EQ(mixed.stray, (UIDs{b_}));
  EXPECT_TRUE(mixed.moved.empty());

  // Together with b, which moved above, all three items are now on s2 while l still holds s1. They
  // agree with each other, so the state is Other and nothing is stray.
  Move(a_, s2_);
  Move(c_, s2_);
  Result other = Check(l_, {a_, b_, c_});
  EXPECT_EQ(other.state, ILinksetsManager::kSpreadStateOther);
  EXPECT_TRUE(other.stray.empty());
  EXPECT_TRUE(other.movedLinksets.empty());
}

TEST_F(LinksetSpreadCheckTest, NestedLinksetsReportWhatLeftAsAWhole) {
  // l = {a, b, c, n = {x, m = {y}}}: m's item moves alone, then n's too.
  UID x = Item(s1_), y = Item(s1_);
  UID n = Create({x}, l_);
  UID m = Create({y}, n);
  // With y on s2, m has left entirely, while n still has x on s1 and is Mixed, which makes l Mixed
  // too. The report names m rather than its item y.
  Move(y, s2_);
  Result r = Check(l_, {y});
  EXPECT_EQ(r.state, ILinksetsManager::kSpreadStateMixed) << "a Mixed part makes the whole Mixed";
  EXPECT_EQ(r.stray, (UIDs{m})) << "m left n's spread as a whole";
  EXPECT_EQ(r.movedLinksets, (UIDs{m}));

  // Now x and m are both away from s1, so n as a whole has left. n is reported in place of m, and
  // l stays Mixed because a, b and c are still on s1.
  Move(x, s2_);
  r = Check(l_, {x, y});
  EXPECT_EQ(r.state, ILinksetsManager::kSpreadStateMixed);
  EXPECT_EQ(r.stray, (UIDs{n}));
  EXPECT_EQ(r.movedLinksets, (UIDs{n}));
  EXPECT_TRUE(r.moved.empty());
}

TEST_F(LinksetSpreadCheckTest, LinksetsWithoutItemsAnswerNone) {
  UID empty = Create({}, s1_);
  UID holder = Create({}, s1_);
  // The holder gets an empty linkset as its member, so even the nested level has no page item from
  // which a spread could be told.
  ASSERT_EQ(Link({Create({}, s1_)}, holder), kSuccess);
  EXPECT_EQ(Check(empty, {}).state, ILinksetsManager::kSpreadStateNone);
  EXPECT_EQ(Check(holder, {}).state, ILinksetsManager::kSpreadStateNone);
  EXPECT_EQ(Check(a_, {}).state, ILinksetsManager::kSpreadStateNone) << "a page item";
  EXPECT_EQ(Check(UID(9999), {}).state, ILinksetsManager::kSpreadStateNone);
}

}  // namespace
