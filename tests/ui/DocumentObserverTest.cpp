// How the document observer follows the host's own edits: grouping,
// ungrouping, deleting items, moving them to another spread or by an offset,
// and deleting spreads, with the user's answers where an edit would split a
// linkset.
#include <sstream>

#include "host/selection/ActiveContext.h"
#include "host/selection/ILayoutView.h"
#include "tests/ui/DocumentTrackingFixture.h"
#include "ui/resources/LinksetsUIID.h"

namespace {

// Builds linksets over page items, runs one host command on the items and checks what became of
// the linksets. The Host... helpers name just page items or spreads, so a change in a linkset is
// the observer's work during that command. Where an edit needs the user's consent, the answer is
// queued before the command, because the alert is raised and answered while the command runs.
// Refused edits are checked by comparing Content() taken before and after, and undo tests expect
// the edit and the linkset changes to go back together.
constexpr const char* kGroupQuestion =
    "You can't group item, which is in linkset. Do you want unlink items and create group?";
constexpr const char* kItemsWillCut = "Items will cut from group.";

class DocumentObserverTest : public DocumentTrackingFixture {};

TEST_F(DocumentObserverTest, GroupingMembersOfOneLinksetPutsTheGroupInTheirPlace) {
  UID a = Item(s1_), b = Item(s1_), c = Item(s1_), d = Item(s1_);
  UID linkset = Create({a, b, c, d}, s1_);
  UID group = HostGroup({a, b, c});
  ASSERT_NE(group, kInvalidUID);
  // The grouped members leave and the group is added at the end: [a, b, c, d] becomes [d, group].
  // The comparison is by order, so [group, d] would fail.
  EXPECT_EQ(Members(linkset), (UIDs{d, group}));
  EXPECT_TRUE(Alerts().Log().empty());
  ExpectInvariants();
}

TEST_F(DocumentObserverTest, GroupingInsideANestedLinksetKeepsTheGroupThere) {
  UID a = Item(s1_), b = Item(s1_), c = Item(s1_);
  UID inner = Create({a, b}, s1_);
  UID outer = Create({inner, c}, s1_);
  UID group = HostGroup({a, b});
  // The group joins the linkset that held its items directly. The outer one keeps naming inner,
  // and its own list does not change.
  EXPECT_EQ(Members(inner), (UIDs{group}));
  EXPECT_EQ(Members(outer), (UIDs{inner, c}));
  ExpectInvariants();
}

TEST_F(DocumentObserverTest, GroupingFreeItemsChangesNoLinkset) {
  UID a = Item(s1_), b = Item(s1_), c = Item(s1_);
  UID linkset = Create({c}, s1_);
  EXPECT_NE(HostGroup({a, b}), kInvalidUID);
  EXPECT_EQ(Members(linkset), (UIDs{c}));
  EXPECT_TRUE(Alerts().Log().empty());
}

TEST_F(DocumentObserverTest, GroupingItemsOfALinksetWithOthersAsksFirst) {
  // The first item lies in no linkset, the second in one: not uniform.
  UID free = Item(s1_), member = Item(s1_), other = Item(s1_);
  UID linkset = Create({member, other}, s1_);

  // The answer has to wait in the queue before HostGroup runs; a later one would come after the
  // question was already settled by its default.
  Alerts().QueueAnswer("Yes");
  UID group = HostGroup({free, member});
  ASSERT_NE(group, kInvalidUID);
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{kGroupQuestion}));
  EXPECT_EQ(Alerts().Log()[0].buttons, (std::vector<std::string>{"Yes", "No"}));
  EXPECT_EQ(Members(linkset), (UIDs{other})) << "only the item of the linkset leaves it";
  // The new group joins no linkset, because its items did not all come from the same one.
  EXPECT_EQ(Manager()->GetParentLinkset(group), kInvalidUID);
  ExpectInvariants();
}

TEST_F(DocumentObserverTest, WithNoAnswerQueuedTheQuestionsDefaultLetsTheGroupingGoOn) {
  UID free = Item(s1_), member = Item(s1_), other = Item(s1_);
  UID linkset = Create({member, other}, s1_);
  Alerts().Clear();
  UID group = HostGroup({free, member});
  ASSERT_NE(group, kInvalidUID) << "the default button is \"Yes\"";
  // An ASSERT, since the next two lines read entry 0 and an empty log would be read out of range.
  ASSERT_EQ(Alerts().Log().size(), 1u);
  EXPECT_EQ(Alerts().Log()[0].text, kGroupQuestion);
  EXPECT_EQ(Alerts().Log()[0].answer, "Yes");
  EXPECT_EQ(Members(linkset), (UIDs{other}));
  ExpectInvariants();
}

// Here both items are linked, but a lies in first and b in second. That is as little uniform as a
// linked item with a free one, so the same question is raised.
TEST_F(DocumentObserverTest, AnsweringNoCancelsTheGroupingAndChangesNothing) {
  UID a = Item(s1_), b = Item(s1_), c = Item(s1_), d = Item(s1_);
  UID first = Create({a, c}, s1_);
  UID second = Create({b, d}, s1_);
  // Taken once both linksets exist, so a later difference could come only from the cancelled
  // grouping.
  const std::vector<uchar> before = Content(db_);
  InterfacePtr<IHierarchy> spread(db_, s1_, UseDefaultIID());
  const int32 children = spread->GetChildCount();

  Alerts().QueueAnswer("No");
  ErrorCode result = kSuccess;
  // HostGroup answers kInvalidUID for a failed command; the second argument brings out the error
  // code, which shows that the command itself was stopped.
  EXPECT_EQ(HostGroup({a, b}, &result), kInvalidUID);
  EXPECT_EQ(result, kFailure);
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{kGroupQuestion}));
  EXPECT_EQ(Content(db_), before);
  EXPECT_EQ(spread->GetChildCount(), children);
  EXPECT_EQ(Members(first), (UIDs{a, c}));
  EXPECT_EQ(Members(second), (UIDs{b, d}));
}

TEST_F(DocumentObserverTest, UndoingAGroupingRestoresTheLinkset) {
  UID a = Item(s1_), b = Item(s1_), c = Item(s1_);
  UID linkset = Create({a, b, c}, s1_);
  ASSERT_NE(HostGroup({a, b}), kInvalidUID);
  ASSERT_TRUE(session_->Processor().Undo(db_));
  // Order counts here too: grouping left [c, group], and one undo must bring back [a, b, c] with a
  // and b in front.
  EXPECT_EQ(Members(linkset), (UIDs{a, b, c}));
  EXPECT_EQ(SpreadOfItem(a), s1_);
  ExpectInvariants();
}

TEST_F(DocumentObserverTest, UngroupingPutsTheChildrenInTheGroupsPlace) {
  UIDs children;
  UID group = Group(s1_, 2, &children);
  UID c = Item(s1_);
  UID linkset = Create({group, c}, s1_);
  ASSERT_EQ(HostUngroup({group}), kSuccess);
  // The children are added at the end in their own order, not at the position the group had:
  // [group, c] becomes [c, child 0, child 1].
  EXPECT_EQ(Members(linkset), (UIDs{c, children[0], children[1]}));
  ExpectInvariants();
}

// Both groups go in one command. They have two and three children, so children handed to the wrong
// linkset would show in the lists.
TEST_F(DocumentObserverTest, UngroupingTwoGroupsOfTwoLinksetsAtOnceReplacesBoth) {
  UIDs firstChildren, secondChildren;
  UID firstGroup = Group(s1_, 2, &firstChildren);
  UID secondGroup = Group(s1_, 3, &secondChildren);
  UID first = Create({firstGroup}, s1_);
  UID second = Create({secondGroup}, s1_);
  ASSERT_EQ(HostUngroup({firstGroup, secondGroup}), kSuccess);
  EXPECT_FALSE(db_->IsValidUID(firstGroup));
  EXPECT_FALSE(db_->IsValidUID(secondGroup));
  EXPECT_EQ(Members(first), firstChildren);
  EXPECT_EQ(Members(second), secondChildren);
  ExpectInvariants();
}

TEST_F(DocumentObserverTest, DeletingMembersUnlinksThemFirst) {
  UID a = Item(s1_), b = Item(s1_), free = Item(s1_);
  UID linkset = Create({a, b}, s1_);
  // A linked and a free item are deleted together, so the observer has to pick out the linked one
  // from the command's list.
  ASSERT_EQ(HostDeleteItems({a, free}), kSuccess);
  EXPECT_EQ(Members(linkset), (UIDs{b}));
  ExpectInvariants();
  ASSERT_TRUE(session_->Processor().Undo(db_));
  // A single undo returns both the item and its membership, with a in its old place before b.
  EXPECT_EQ(Members(linkset), (UIDs{a, b}));
}

// Every message on the document's subject under the document's linkset-list
// protocol, and whether the document observer sent it.
class GroupListMessages final : public StandaloneObserver {
 public:
  explicit GroupListMessages(IDataBase* db)
      : subject_(db, kDocumentRootUID, UseDefaultIID()),
        documentObserver_(db, kDocumentRootUID, IID_ILINKSETSUIDOCUMENTOBSERVER) {
    // Attaching under the linkset-list protocol keeps messages of other protocols on the same
    // subject out of the record.
    subject_->AttachObserver(this, IID_ILINKSETSGROUPLISTDATA, IID_IOBSERVER);
  }
  // The subject must not keep calling an observer that has gone, so the detach names the same
  // protocol and interface as the attach.
  ~GroupListMessages() override { subject_->DetachObserver(this, IID_ILINKSETSGROUPLISTDATA, IID_IOBSERVER); }
  void Update(const ClassID& change, ISubject*, const PMIID&, void* changedBy) override {
    // changedBy is an untyped pointer, so it can be matched only against the same interface
    // pointer that the sender passed. The cast fixes the type to IObserver; a pointer to another
    // interface of the same object could hold a different address.
    const bool fromObserver = changedBy == static_cast<IObserver*>(documentObserver_.get());
    seen_.push_back(fromObserver ? "document observer, change 0x" + Hex(change.Get()) : "other");
  }
  const std::vector<std::string>& Seen() const { return seen_; }

 private:
  static std::string Hex(uint32 value) {
    std::ostringstream out;
    out << std::hex << value;
    return out.str();
  }
  // Held as a member so that the subject can still be reached when the destructor detaches from
  // it.
  InterfacePtr<ISubject> subject_;
  InterfacePtr<IObserver> documentObserver_;
  std::vector<std::string> seen_;
};

TEST_F(DocumentObserverTest, DeletingMembersTellsTheLinksetListOnceTheyAreUnlinked) {
  UID a = Item(s1_), b = Item(s1_), free = Item(s1_);
  Create({a, b}, s1_);
  {
    // The inner block ends this recorder before the second one is made, so just one listens at a
    // time.
    GroupListMessages messages(db_);
    ASSERT_EQ(HostDeleteItems({a, free}), kSuccess);
    // The order is the point of the check: the unlink has already been announced when the observer
    // speaks, so a listener that reads the list on the observer's message finds the items gone.
    EXPECT_EQ(messages.Seen(), (std::vector<std::string>{"other", "document observer, change 0xe01"}))
        << "the unlink command's message, then the observer's";
  }
  GroupListMessages messages(db_);
  // The item is made while the recorder is already listening, so making a free item must send
  // nothing on this protocol either.
  ASSERT_EQ(HostDeleteItems({Item(s1_)}), kSuccess);
  EXPECT_TRUE(messages.Seen().empty()) << "deleting free items unlinks nothing and tells nothing";
}

TEST_F(DocumentObserverTest, DeletingFreeItemsChangesNoLinkset) {
  UID a = Item(s1_), free = Item(s1_);
  UID linkset = Create({a}, s1_);
  ASSERT_EQ(HostDeleteItems({free}), kSuccess);
  EXPECT_EQ(Members(linkset), (UIDs{a}));
}

TEST_F(DocumentObserverTest, MovingAWholeLinksetToAnotherSpreadTakesItAlong) {
  UID a = Item(s1_), b = Item(s1_, {200, 10, 300, 110});
  UID inner = Create({b}, s1_);
  UID linkset = Create({a, inner}, s1_);
  // The command names a and b, never a linkset. Together they are all the page items below
  // linkset, b by way of inner, so the whole tree counts as moved.
  ASSERT_EQ(HostMoveToSpread({a, b}, s2_), kSuccess);
  EXPECT_EQ(SpreadOf(linkset), s2_);
  EXPECT_EQ(SpreadOf(inner), s2_);
  // Spread 2 lists the outer linkset alone; inner stays its member and must not appear at the top
  // level as well.
  EXPECT_EQ(Members(s2_), (UIDs{linkset}));
  EXPECT_TRUE(Members(s1_).empty());
  EXPECT_TRUE(Alerts().Log().empty());
  ExpectInvariants();
}

TEST_F(DocumentObserverTest, MovingPartOfALinksetSplitsItAndSaysSo) {
  UID a = Item(s1_), b = Item(s1_, {200, 10, 300, 110}), c = Item(s1_, {400, 10, 500, 110});
  UID linkset = Create({a, b, c}, s1_);
  ASSERT_EQ(HostMoveToSpread({c}, s2_), kSuccess);
  EXPECT_EQ(Members(linkset), (UIDs{a, b}));
  EXPECT_EQ(SpreadOf(linkset), s1_);
  // Spread 2 had no linkset before, so exactly one entry means the split made one new linkset. The
  // check also guards the index on the next line.
  ASSERT_EQ(Members(s2_).size(), 1u);
  UID split = Members(s2_)[0];
  EXPECT_EQ(Members(split), (UIDs{c}));
  EXPECT_EQ(NameOf(split), "Linkset 2");
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"Linkset 1 was separate to two linksets. Original Linkset 1 and "
                                                    "Linkset 2."}));
  ExpectInvariants();
}

TEST_F(DocumentObserverTest, ASplitAlertNamesLinksetsLiterally) {
  // A name that is also a string key is shown as it is, not translated.
  UID a = Item(s1_), b = Item(s1_, {200, 10, 300, 110});
  UID linkset = Create({a, b}, s1_);
  ASSERT_EQ(Rename({linkset}, "kLinksetsUIDropLinksetMenuItemKey"), kSuccess);
  ASSERT_EQ(HostMoveToSpread({b}, s2_), kSuccess);
  // The part that was split off is called Linkset 1 here, since the rename left that name free. In
  // the test above the name was taken and the part became Linkset 2.
  EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"kLinksetsUIDropLinksetMenuItemKey was separate to two linksets. "
                                                    "Original kLinksetsUIDropLinksetMenuItemKey and Linkset 1."}));
}

TEST_F(DocumentObserverTest, MovingItemsOffTheirLinksetsSpreadCutsThemOnceTheUserAgrees) {
  struct Case {
    const char* name;
    const char* answer;
    ErrorCode result;
  };
  // Both cases run in one document, and the first leaves its items and linkset behind. Each turn
  // therefore makes its own items, takes its own snapshot and clears the alert log.
  for (const Case& test : {Case{"going on", "OK", kSuccess}, Case{"cancelled", "Cancel", kFailure}}) {
    SCOPED_TRACE(test.name);
    UID a = Item(s1_), b = Item(s1_, {200, 10, 300, 110});
    UID linkset = Create({a, b}, s1_);
    const std::vector<uchar> before = Content(db_);
    Alerts().Clear();
    Alerts().QueueAnswer(test.answer);
    // The command gets a distance and no target spread. An offset of exactly the gap between
    // spreads 1 and 2 puts b over spread 2, so the observer has to work out that b changes spread.
    EXPECT_EQ(HostMoveBy({b}, {SpreadOffset(1), 0}), test.result);
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{kItemsWillCut}));
    if (test.result == kSuccess) {
      EXPECT_EQ(Members(linkset), (UIDs{a}));
      EXPECT_EQ(SpreadOfItem(b), s2_);
      // An item moved away by an offset ends up in no linkset, unlike HostMoveToSpread, where the
      // items moved off get a linkset of their own.
      EXPECT_EQ(Manager()->GetParentLinkset(b), kInvalidUID);
    } else {
      EXPECT_EQ(Content(db_), before);
      EXPECT_EQ(Members(linkset), (UIDs{a, b}));
      EXPECT_EQ(SpreadOfItem(b), s1_);
    }
    ExpectInvariants();
  }
}

TEST_F(DocumentObserverTest, MovingAWholeLinksetByAnOffsetTakesItAlongWithoutAsking) {
  UID a = Item(s1_), b = Item(s1_, {200, 10, 300, 110});
  UID linkset = Create({a, b}, s1_);
  // The two items land together on spread 3, so nothing has to be cut and no question is due.
  ASSERT_EQ(HostMoveBy({a, b}, {SpreadOffset(2), 0}), kSuccess);
  EXPECT_EQ(SpreadOf(linkset), s3_);
  EXPECT_EQ(Members(s3_), (UIDs{linkset}));
  EXPECT_TRUE(Alerts().Log().empty());
  ExpectInvariants();
}

TEST_F(DocumentObserverTest, LinksetsMovedWholeByOneOffsetEachFollowTheirOwnItems) {
  const PMReal step = SpreadOffset(1);
  // b starts one step to the right of spread 1's area, over spread 2. The shared offset then takes
  // a from spread 1 to 2 and b from spread 2 to 3, so first arrives on the spread that second
  // leaves.
  UID a = Item(s1_), b = Item(s2_, {10 + step, 10, 110 + step, 110});
  UID first = Create({a}, s1_), second = Create({b}, s2_);
  ASSERT_EQ(HostMoveBy({a, b}, {step, 0}), kSuccess);
  ASSERT_EQ(SpreadOfItem(a), s2_);
  ASSERT_EQ(SpreadOfItem(b), s3_);
  EXPECT_EQ(SpreadOf(first), s2_);
  EXPECT_EQ(SpreadOf(second), s3_);
  for (const std::string& broken : LinksetsInvariants::Check(db_)) ADD_FAILURE() << broken;
}

// One offset can take the items of one linkset onto two spreads (an item of
// spread 1 may lie over spread 2's pages). The linkset follows its first item;
// the items that landed on another spread are cut from it, once the user
// agrees, as items moved away from their linkset are.
TEST_F(DocumentObserverTest, ALinksetWhoseItemsAnOffsetTakesOntoTwoSpreadsFollowsItsFirstAndCutsTheRest) {
  struct Case {
    const char* name;
    const char* answer;
    ErrorCode result;
  };
  for (const Case& test : {Case{"going on", "OK", kSuccess}, Case{"cancelled", "Cancel", kFailure}}) {
    SCOPED_TRACE(test.name);
    const PMReal step = SpreadOffset(1);
    // Both items belong to spread 1, but b lies one step further right. After the move a has gone
    // one step, to spread 2, and b lies two steps out, on spread 3.
    UID a = Item(s1_), b = Item(s1_, {10 + step, 10, 110 + step, 110});
    UID linkset = Create({a, b}, s1_);
    const std::vector<uchar> before = Content(db_);
    Alerts().Clear();
    Alerts().QueueAnswer(test.answer);
    EXPECT_EQ(HostMoveBy({a, b}, {step, 0}), test.result);
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{kItemsWillCut}));
    if (test.result == kSuccess) {
      // These two confirm that the items really landed on different spreads, which the membership
      // checks below depend on.
      ASSERT_EQ(SpreadOfItem(a), s2_);
      ASSERT_EQ(SpreadOfItem(b), s3_);
      EXPECT_EQ(Members(linkset), (UIDs{a}));
      EXPECT_EQ(SpreadOf(linkset), s2_);
      EXPECT_EQ(Manager()->GetParentLinkset(b), kInvalidUID);
    } else {
      EXPECT_EQ(Content(db_), before);
    }
    for (const std::string& broken : LinksetsInvariants::Check(db_)) ADD_FAILURE() << broken;
  }
}

TEST_F(DocumentObserverTest, DeletingASpreadUnlinksItsItemsMovesWhatIsLeftAndDissolvesTheEmpty) {
  // "away" is listed on spread 1 but its page items lie on spread 2.
  UID away1 = Item(s2_), away2 = Item(s2_);
  UID away = Create({away1, away2}, s1_);
  UID here = Item(s1_), nestedItem = Item(s1_), elsewhere = Item(s2_);
  UID nested = Create({nestedItem}, s1_);
  // Its members cover three fates: here is deleted with the spread, nested is dissolved once its
  // only item is gone, and elsewhere lies on spread 2 and survives.
  UID follows = Create({here, nested, elsewhere}, s1_);
  UID empty = Create({}, s1_);
  UID kept = Create({Item(s2_)}, s2_);
  // Listed on spread 2, its first item on spread 1.
  UID gone1 = Item(s1_), stays = Item(s2_);
  // This linkset is not listed on the deleted spread at all, so it is found only through its item
  // gone1.
  UID spanning = Create({gone1, stays}, s2_);
  const std::vector<uchar> before = Content(db_);

  ASSERT_EQ(HostDeleteSpreads({s1_}), kSuccess);
  EXPECT_EQ(SpreadOf(away), s2_);
  EXPECT_EQ(Members(away), (UIDs{away1, away2}));
  // With here and nested gone, the first remaining item lies on spread 2, and the linkset is
  // listed there from then on.
  EXPECT_EQ(SpreadOf(follows), s2_);
  EXPECT_EQ(Members(follows), (UIDs{elsewhere})) << "its items elsewhere keep it";
  for (UID gone : {nested, empty}) EXPECT_FALSE(db_->IsValidUID(gone)) << gone;
  EXPECT_EQ(Members(spanning), (UIDs{stays})) << "no member names a deleted item";
  // Spread 2's own linksets keep their places, and those moved over follow in the order they had
  // on spread 1: away, then follows.
  EXPECT_EQ(Members(s2_), (UIDs{kept, spanning, away, follows}));
  ExpectInvariants();
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(Content(db_), before) << "one step with the deletion";
}

TEST_F(DocumentObserverTest, DeletingASpreadMovesNestedLinksetsRecordedOnItToTheirRoot) {
  // A linkset of spread 1 linked, as it was, into a linkset of spread 2.
  UID onTwo = Item(s2_), nestedOnTwo = Item(s2_);
  UID nested = Create({nestedOnTwo}, s1_);
  UID root = Create({onTwo}, s2_);
  ASSERT_EQ(Link({nested}, root), kSuccess);
  // Linking leaves the nested linkset's recorded spread as it was. The test needs this state: its
  // root is on spread 2 while its own record still names spread 1.
  ASSERT_EQ(SpreadOf(nested), s1_);
  ASSERT_EQ(HostDeleteSpreads({s1_}), kSuccess);
  EXPECT_EQ(SpreadOf(nested), s2_);
  // Only the record changes; nested stays a member of root and is not made a top-level linkset.
  EXPECT_EQ(Members(root), (UIDs{onTwo, nested}));
  ExpectInvariants();
}

TEST_F(DocumentObserverTest, DeletingAHostGroupUnlinksWhatLiesInsideIt) {
  UIDs children, more;
  UID inner = Group(s1_, 2, &children);
  UID other = Item(s1_);
  UID linkset = Create({children[0], other}, s1_);
  // The linked items now lie two levels down, inside inner inside outer. The deletion names outer
  // alone, so the observer has to go through the whole subtree to find them.
  UID outer = HostGroup({inner, Item(s1_)});
  ASSERT_NE(outer, kInvalidUID);
  UID deep = Create({children[1]}, s1_);
  ASSERT_EQ(HostDeleteItems({outer}), kSuccess);
  EXPECT_EQ(Members(linkset), (UIDs{other}));
  EXPECT_EQ(Members(deep), UIDs{});
  ExpectInvariants();
  // Selecting a member extends the selection to its whole linkset, so a deleted item left in the
  // list would be met here.
  Select({other});
  EXPECT_EQ(Selected(), (UIDs{other}));
}

TEST_F(DocumentObserverTest, EveryLinksetChangeRedrawsTheDocumentsView) {
  ILayoutView* view = session_->Context().ViewOf(db_);
  ASSERT_NE(view, nullptr);
  const int32 before = view->GetInvalidateCount();
  UID a = Item(s1_);
  UID linkset = Create({a}, s1_);
  const int32 afterCreate = view->GetInvalidateCount();
  EXPECT_GT(afterCreate, before);
  // Renaming touches no page item, so this redraw is due to the linkset change alone. The count it
  // is compared with was read just before.
  ASSERT_EQ(Rename({linkset}, "Renamed"), kSuccess);
  EXPECT_GT(view->GetInvalidateCount(), afterCreate);
}

}  // namespace
