// The repair's last sweep: whatever damage a stored file's linkset lists
// hold, the opened document meets every linkset invariant and opening it again
// changes nothing. Each case is a document as a damaged file would hold it and
// what opening makes of it.
#include <functional>

#include "model/data/LinksetsInvariants.h"
#include "tests/ui/DocumentTrackingFixture.h"

namespace {

// Builds a sound document with the model's commands, then overwrites single lists or fields so
// that they contradict each other, and saves and opens the result. The damage functions run first
// and return a check, OpenAndSettle swaps db_ for the opened document, and the check then reads
// that one. This relies on UIDs staying the same through saving and opening, since the checks
// compare UIDs noted before it.
class RepairSweepTest : public DocumentTrackingFixture {
 protected:
  void SetSpreadOf(UID linkset, UID spread) {
    // Sets only the recorded spread; the spreads' own lists stay as they were, and that mismatch
    // is the damage.
    RunAsCommand("Hand edit", [&] {
      InterfacePtr<IUIDData>(db_, linkset, IID_IUIDDATA)->Set(spread);
      return kSuccess;
    });
  }
  void SetDocumentList(const UIDs& linksets) {
    RunAsCommand("Hand edit", [&] {
      // Replaces the whole list and touches no linkset, so one left out still exists in the
      // document.
      InterfacePtr<ILinksetsGroupListData>(db_, kDocumentRootUID, UseDefaultIID())->SetLinksets(List(linksets));
      return kSuccess;
    });
  }
  // Opens the document as the user would: every invariant holds, and the
  // opened document opens again unchanged.
  void OpenAndSettle() {
    // From here db_ is the opened document, which the case's check reads through the fixture.
    db_ = SaveAndReopen(db_);
    ASSERT_NE(db_, nullptr);
    // Adds a failure for each broken invariant without stopping, so one run reports them together.
    for (const std::string& broken : LinksetsInvariants::Check(db_)) ADD_FAILURE() << broken;
    // Taken after the first opening, so the comparison sets one repaired state against the next
    // and not against the damaged file.
    const std::vector<uchar> opened = Content(db_);
    IDataBase* again = SaveAndReopen(db_);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(Content(again) == opened) << "the second opening changed the document";
    session_->CloseDocument(again);
  }
};

TEST_F(RepairSweepTest, DamagedListsSettleOnOpening) {
  struct Case {
    const char* name;
    // Damages the document; answers the check of what opening made of it.
    std::function<std::function<void()>()> damage;
  };
  // The damage functions use the fixture's members when they run, so they see the spreads of the
  // document made for their case. The checks they return copy the local UIDs, because those locals
  // are gone by the time a check is called.
  const Case cases[] = {
      {"the document lists a missing object and a page item",
       [&] {
         UID a = Item(s1_);
         UID l = Create({a}, s1_);
         // Of the three entries only l is a linkset: 4242 stands for the missing object and a is a
         // page item.
         SetDocumentList({UID(4242), l, a});
         return [=, this] { EXPECT_EQ(DocumentList(), (UIDs{l})); };
       }},
      {"the document lists a linkset twice",
       [&] {
         UID l = Create({Item(s1_)}, s1_);
         SetDocumentList({l, l});
         return [=, this] { EXPECT_EQ(DocumentList(), (UIDs{l})); };
       }},
      {"the document leaves a linkset out",
       [&] {
         UID a = Item(s2_);
         UID l = Create({a}, s2_), m = Create({Item(s2_)}, s2_);
         // l still exists and is expected back at the end, after m, with its member untouched.
         SetDocumentList({m});
         return [=, this] {
           EXPECT_EQ(DocumentList(), (UIDs{m, l}));
           EXPECT_EQ(Members(l), (UIDs{a}));
         };
       }},
      {"a spread lists empty entries, a page item and one linkset twice",
       [&] {
         UID a = Item(s1_);
         UID l = Create({a}, s1_);
         // Five entries shrink to one: the invalid UID, the page item, the repeat of l and the
         // missing object all go.
         SetMembers(s1_, {kInvalidUID, l, a, l, UID(4242)});
         return [=, this] {
           EXPECT_EQ(Members(s1_), (UIDs{l}));
           EXPECT_EQ(Members(l), (UIDs{a}));
         };
       }},
      {"a spread is a linkset's member",
       [&] {
         UID a = Item(s1_), b = Item(s1_);
         UID l = Create({a, b}, s1_);
         // The spread and the document root are dropped from between and after the items, and a
         // and b keep their order.
         SetMembers(l, {a, s2_, b, kDocumentRootUID});
         return [=, this] {
           EXPECT_EQ(Members(l), (UIDs{a, b}));
           EXPECT_EQ(Members(s1_), (UIDs{l}));
         };
       }},
      {"a linkset is listed on two spreads",
       [&] {
         UID a = Item(s1_);
         UID l = Create({a}, s1_);
         // l now stands in two spread lists; the one on s1_, where its item lies, is kept.
         SetMembers(s2_, {l});
         return [=, this] {
           EXPECT_EQ(Members(s1_), (UIDs{l}));
           EXPECT_TRUE(Members(s2_).empty());
         };
       }},
      {"a linkset the document leaves out holds an item inside a host group",
       [&] {
         UID a = Item(s1_), b = Item(s1_), c = Item(s1_);
         UID group = HostGroup({a, b});
         UID listed = Create({c}, s1_), unlisted = Create({}, s1_);
         SetMembers(unlisted, {a, c});
         // Emptied so that c has a single holder, leaving a, which sits inside the group, as the
         // only member to drop. The group itself must survive.
         SetMembers(listed, {});
         SetDocumentList({listed});
         return [=, this] {
           EXPECT_EQ(Members(unlisted), (UIDs{c}));
           EXPECT_TRUE(db_->IsValidUID(group));
         };
       }},
      {"a nested linkset is listed on its spread too",
       [&] {
         UID a = Item(s1_), b = Item(s1_);
         UID inner = Create({a}, s1_);
         UID outer = Create({inner, b}, s1_);
         // The nested place wins: inner stays a member of outer and loses its entry on the spread.
         SetMembers(s1_, {outer, inner});
         return [=, this] {
           EXPECT_EQ(Members(s1_), (UIDs{outer}));
           EXPECT_EQ(Members(outer), (UIDs{inner, b}));
         };
       }},
      {"a linkset listed on no spread, its items on one",
       [&] {
         UID a = Item(s3_), b = Item(s3_);
         UID l = Create({a, b}, s3_);
         SetMembers(s3_, {});
         // With the list empty and the record naming no spread, only the items can tell where l
         // belongs, and both lie on s3_.
         SetSpreadOf(l, UID(4242));
         return [=, this] {
           EXPECT_EQ(Members(s3_), (UIDs{l}));
           EXPECT_EQ(SpreadOf(l), s3_);
         };
       }},
      {"a nested linkset records another spread than its root",
       [&] {
         UID a = Item(s2_), b = Item(s2_);
         UID inner = Create({a}, s2_);
         UID outer = Create({inner, b}, s2_);
         // Only the record is wrong; inner takes the spread of outer, s2_, and the membership
         // stays.
         SetSpreadOf(inner, s3_);
         return [=, this] {
           EXPECT_EQ(SpreadOf(inner), s2_);
           EXPECT_EQ(Members(outer), (UIDs{inner, b}));
         };
       }},
      {"two linksets hold each other, one of them on a spread",
       [&] {
         UID a = Item(s1_), b = Item(s1_);
         UID x = Create({a}, s1_), y = Create({b}, s1_);
         SetMembers(x, {a, y});
         // Closes the circle x, y, x. The check asks only that both linksets survive; that the
         // circle is gone is left to the invariants.
         SetMembers(y, {b, x});
         SetMembers(s1_, {x});
         return [=, this] { EXPECT_EQ(DocumentList().size(), 2u); };
       }},
      {"an item listed by a linkset and by its nested linkset",
       [&] {
         UID a = Item(s1_), b = Item(s1_);
         UID inner = Create({a}, s1_);
         UID outer = Create({inner, b}, s1_);
         // The nested linkset keeps a, and outer loses its extra entry.
         SetMembers(outer, {inner, b, a});
         return [=, this] {
           EXPECT_EQ(Members(inner), (UIDs{a}));
           EXPECT_EQ(Members(outer), (UIDs{inner, b}));
         };
       }},
      {"an empty linkset on no spread, recording none",
       [&] {
         UID l = Create({}, s1_);
         SetMembers(s1_, {});
         // No items, no list and no record leave nothing to place l by, so it is removed.
         SetSpreadOf(l, kInvalidUID);
         return [=, this] {
           EXPECT_FALSE(db_->IsValidUID(l));
           EXPECT_TRUE(DocumentList().empty());
         };
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case gets a fresh document, so damage can't carry over; the spread UIDs must be read
    // again before the damage uses them.
    session_->CloseDocument(db_);
    db_ = NewDocument({.spreads = 3});
    s1_ = SpreadUID(db_, 0);
    s2_ = SpreadUID(db_, 1);
    s3_ = SpreadUID(db_, 2);
    std::function<void()> expect = test.damage();
    OpenAndSettle();
    // A fatal failure in OpenAndSettle returns only from there and may leave db_ null, so the
    // check must not run after one.
    if (!HasFailure()) expect();
  }
}

TEST_F(RepairSweepTest, ASoundDocumentWithNestedLinksetsOnEverySpreadOpensUnchanged) {
  UID a = Item(s1_), b = Item(s1_), c = Item(s2_), d = Item(s3_);
  UID inner = Create({a}, s1_);
  Create({inner, b}, s1_);
  Create({c}, s2_);
  // An empty linkset whose spread exists is sound and must survive the opening.
  Create({}, s3_);
  Create({d}, s3_);
  const std::vector<uchar> saved = Content(db_);
  db_ = SaveAndReopen(db_);
  ASSERT_NE(db_, nullptr);
  EXPECT_TRUE(Content(db_) == saved);
  // Equal bytes alone would not show whether the opening marked the document as changed.
  EXPECT_FALSE(db_->IsModified());
}

}  // namespace
