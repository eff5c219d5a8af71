// Every linkset command is one undo step with its name, undo and redo give
// back the exact states, and observers of the document hear each change with
// the command's class, its protocol and the changed-by list.
#include <functional>

#include "model/resources/LinksetsStringKeys.h"
#include "tests/model/LinksetModelFixture.h"

namespace {

// The protocols a change is heard under: linking to a linkset uses kItemList, and the other
// commands tested here use kGroupList.
constexpr uint32 kGroupList = 0x181A01;
constexpr uint32 kItemList = 0x181A04;

class LinksetUndoAndBroadcastTest : public LinksetModelFixture {
 protected:
  void SetUp() override {
    LinksetModelFixture::SetUp();
    // l = {a, n = {b}} on s1; free item c.
    a_ = Item(s1_);
    b_ = Item(s1_);
    c_ = Item(s1_);
    l_ = Create({a_}, s1_);
    n_ = Create({b_}, l_);
  }
  UndoHistory& History() { return *session_->HistoryFor(db_); }
  UID a_, b_, c_, l_, n_;
};

TEST_F(LinksetUndoAndBroadcastTest, EachCommandIsOneNamedStepThatUndoesAndRedoesExactly) {
  struct Case {
    const char* key;
    const char* name;
    std::function<ErrorCode()> run;
  };
  // These run later, in the loop below, and each one starts from the state SetUp left, because the
  // loop ends a case with an undo. That is why their order does not matter.
  const Case cases[] = {
      {kLinksetsCreateGroupCmdNameKey, "Create Linkset",
       [&] {
         return Create({c_, a_}, s2_) != kInvalidUID ? kSuccess : kFailure;
       }},
      {kLinksetsLinkToGroupCmdNameKey, "Link To Linkset", [&] { return Link({c_}, n_); }},
      {kLinksetsUnlinkFromGroupCmdNameKey, "Unlink From Linkset",
       [&] {
         return Unlink({n_, a_});
       }},
      {kLinksetsDropGroupCmdNameKey, "Ungroup", [&] { return Drop({l_}); }},
      {kLinksetsChangeGroupSpreadCmdNameKey, "Change Linkset Spread",
       [&] { return ChangeSpread({l_}, UIDRef(db_, s3_)); }},
      {kLinksetsRenameGroupCmdNameKey, "Rename Linkset", [&] { return Rename({n_}, "Renamed"); }},
  };
  for (const Case& c : cases) {
    std::vector<uchar> before = Content(db_);
    // The commands of SetUp are steps too, so the count is compared with the one before the run
    // and not with a fixed number.
    int32 steps = History().UndoCount();
    ASSERT_EQ(c.run(), kSuccess) << c.name;
    std::vector<uchar> after = Content(db_);
    // Without this check a command that did nothing would pass the undo and redo comparisons
    // below.
    EXPECT_NE(after, before) << c.name;
    EXPECT_EQ(History().UndoCount(), steps + 1) << c.name << ": nested commands join the step";
    ASSERT_TRUE(History().UndoName()) << c.name;
    EXPECT_EQ(History().UndoName()->GetUTF8(), c.key) << "the host translates the name for display";
    EXPECT_EQ(History().UndoName()->Translated().GetUTF8(), c.name);
    ExpectInvariants();

    ASSERT_TRUE(session_->Processor().Undo(db_)) << c.name;
    EXPECT_EQ(Content(db_), before) << c.name;
    ASSERT_TRUE(session_->Processor().Redo(db_)) << c.name;
    EXPECT_EQ(Content(db_), after) << c.name;
    // The second undo shows that a redone step can be undone again, and it also restores the
    // starting state for the next case.
    ASSERT_TRUE(session_->Processor().Undo(db_)) << c.name;
    EXPECT_EQ(Content(db_), before) << c.name;
  }
}

TEST_F(LinksetUndoAndBroadcastTest, CreateNamesBeforeAndAfterUndo) {
  UID made = Create({c_}, s1_);
  // SetUp made two linksets, so this one is the third.
  EXPECT_EQ(NameOf(made), "Linkset 3");
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_FALSE(db_->IsValidUID(made));
  // The undo frees the number again: the next name follows from what the document holds now, not
  // from a count that undo would leave standing. The redo then brings back the same UID with its
  // name and its member.
  EXPECT_EQ(Manager()->GetNewLinksetName().GetUTF8(), "Linkset 3");
  ASSERT_TRUE(session_->Processor().Redo(db_));
  EXPECT_EQ(NameOf(made), "Linkset 3");
  EXPECT_EQ(Members(made), (UIDs{c_}));
}

TEST_F(LinksetUndoAndBroadcastTest, ObserversHearEveryChangeWithClassProtocolAndList) {
  // The recorder is made after SetUp, so the linksets created there are not heard. Take hands over
  // what was heard so far and starts anew.
  BroadcastRecorder recorder(db_);
  const uint32 create = kLinksetsCreateGroupCmdBoss.Get(), link = kLinksetsLinkToGroupCmdBoss.Get();

  UID made = Create({c_}, s2_);
  // Both entries name the new linkset. The link-to command reports the linkset that received the
  // items, not c_, which was linked.
  std::vector<Broadcast> expected = {{link, kItemList, {made}}, {create, kGroupList, {made}}};
  EXPECT_EQ(recorder.Take(), expected) << "the nested link-to is heard first";
  // The step keeps its commands outermost first: undo tells again in
  // reverse, redo in that order.
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(recorder.Take(), expected);
  ASSERT_TRUE(session_->Processor().Redo(db_));
  EXPECT_EQ(recorder.Take(), (std::vector<Broadcast>{{create, kGroupList, {made}}, {link, kItemList, {made}}}));

  struct Case {
    const char* name;
    std::function<ErrorCode()> run;
    std::vector<Broadcast> heard;
  };
  // Linking a_ and c_ names just the target n_, not l_ and `made`, which held them before.
  // Dropping n_ is heard twice, because its member b_ is first unlinked by a nested command.
  const Case cases[] = {
      {"link to",
       [&] {
         return Link({a_, c_}, n_);
       },
       {{link, kItemList, {n_}}}},
      {"unlink", [&] { return Unlink({b_}); }, {{kLinksetsUnlinkFromGroupCmdBoss.Get(), kGroupList, {b_}}}},
      {"rename", [&] { return Rename({l_}, "R"); }, {{kLinksetsRenameGroupCmdBoss.Get(), kGroupList, {l_}}}},
      {"change spread",
       [&] { return ChangeSpread({l_}, UIDRef(db_, s3_)); },
       {{kLinksetsChangeGroupSpreadCmdBoss.Get(), kGroupList, {l_}}}},
      {"drop",
       [&] { return Drop({n_}); },
       {{kLinksetsUnlinkFromGroupCmdBoss.Get(), kGroupList, {b_}},
        {kLinksetsDropGroupCmdBoss.Get(), kGroupList, {n_}}}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.run(), kSuccess) << c.name;
    EXPECT_EQ(recorder.Take(), c.heard) << c.name;
    ASSERT_TRUE(session_->Processor().Undo(db_));
    // The undo is heard as well; its broadcasts are thrown away so that the next case compares its
    // own alone.
    recorder.Take();
  }
}

TEST_F(LinksetUndoAndBroadcastTest, FailuresAndEmptyListsAreNotHeard) {
  BroadcastRecorder recorder(db_);
  EXPECT_EQ(Rename({l_, n_}, "Two"), kFailure);
  // n_ is nested in l_, so this link would close a circle and is refused.
  EXPECT_EQ(Link({l_}, n_), kFailure);
  EXPECT_EQ(ChangeSpread({}, UIDRef(db_, s2_)), kSuccess);
  EXPECT_TRUE(recorder.Take().empty());
  // The newest step is still the one in which SetUp created n_. The empty list reported success
  // above, yet it made no step either.
  EXPECT_EQ(History().UndoName()->GetUTF8(), kLinksetsCreateGroupCmdNameKey) << "failures make no step";
}

TEST_F(LinksetUndoAndBroadcastTest, ACallerIgnoringANestedFailureKeepsItsOwnChanges) {
  ASSERT_EQ(RunAsCommand("Outer",
                         [&] {
                           // The failure is checked but not passed on: the outer command answers
                           // with the result of the rename, so its step is kept.
                           EXPECT_EQ(Link({l_}, n_), kFailure);
                           return Rename({n_}, "Kept") == kSuccess ? kSuccess : kFailure;
                         }),
            kSuccess);
  EXPECT_EQ(NameOf(n_), "Kept");
  EXPECT_EQ(Members(l_), (UIDs{a_, n_}));
  // The rename ran inside "Outer", so the step bears the outer command's name.
  EXPECT_EQ(History().UndoName()->GetUTF8(), "Outer");
  ExpectInvariants();
}

}  // namespace
