// Linksets are selected as wholes on the layout, except where the panel made
// the selection itself.
#include "host/data/IBoolData.h"
#include "host/selection/ISelectionMessage.h"
#include "tests/support/StandaloneObserver.h"
#include "tests/ui/DocumentTrackingFixture.h"
#include "ui/resources/LinksetsUIID.h"

namespace {

// Counts the selection broadcasts of one document's selection.
class SelectionReports final : public StandaloneObserver {
 public:
  explicit SelectionReports(ISelectionManager* selection) : subject_(selection, UseDefaultIID()) {
    subject_->AttachObserver(this, IID_ISELECTIONMANAGER, IID_IOBSERVER);
  }
  ~SelectionReports() override { subject_->DetachObserver(this, IID_ISELECTIONMANAGER, IID_IOBSERVER); }
  int count = 0;

  void Update(const ClassID&, ISubject*, const PMIID&, void*) override { ++count; }

 private:
  InterfacePtr<ISubject> subject_;
};

class DocumentSelectionObserverTest : public DocumentTrackingFixture {
 protected:
  InterfacePtr<IBoolData> PanelMadeFlag() const {
    return InterfacePtr<IBoolData>(db_, kDocumentRootUID, IID_ILINKSETSUIPANELMADESELECTION);
  }
};

TEST_F(DocumentSelectionObserverTest, SelectingOneMemberSelectsTheWholeLinkset) {
  UID a = Item(s1_), b = Item(s1_), c = Item(s1_);
  Create({a, b, c}, s1_);
  Select({b});
  EXPECT_EQ(Selected(), (UIDs{b, a, c}));
}

TEST_F(DocumentSelectionObserverTest, MembersThatCanNeverBeSelectedOrAreSelectedWithTheirGroupEndTheExtension) {
  // A group in one linkset and its member in another (as older versions let
  // a member be linked), a member that is no page item, a deleted member.
  UIDs children;
  UID group = Group(s1_, 2, &children);
  UID a = Item(s1_), b = Item(s1_), c = Item(s1_), gone = Item(s1_);
  Create({group, a}, s1_);
  Create({children[0], b}, s1_);
  UID odd = Create({c}, s1_);
  ASSERT_EQ(HostDeleteItems({gone}), kSuccess);
  SetMembers(odd, {c, s2_, kDocumentRootUID, gone});
  SelectionReports reports(Selection());
  Select({b, a});
  EXPECT_EQ(Selected(), (UIDs{b, a, children[0], group}));
  EXPECT_EQ(reports.count, 2) << "the user's selection and the one extension";
  Select({c});
  EXPECT_EQ(Selected(), (UIDs{c}));
  EXPECT_EQ(reports.count, 3) << "nothing selectable to add: no call";
}

TEST_F(DocumentSelectionObserverTest, AMemberOfANestedLinksetSelectsTheOutermostOnceAndTheSecondReportAddsNothing) {
  UID a = Item(s1_), b = Item(s1_), c = Item(s1_), d = Item(s1_), free = Item(s1_);
  UID deepest = Create({a}, s1_);
  UID middle = Create({deepest, b}, s1_);
  Create({c, middle, d}, s1_);
  SelectionReports reports(Selection());
  Select({a});
  EXPECT_EQ(Selected(), (UIDs{a, c, b, d}));
  EXPECT_FALSE(Selection()->GetSelectedPageItems().Contains(free));
  // The user's selection, and the extension reported once more: it found
  // nothing to add, or a third report would follow.
  EXPECT_EQ(reports.count, 2);
}

TEST_F(DocumentSelectionObserverTest, TwoMembersOfOneLinksetAddTheRest) {
  UID a = Item(s1_), b = Item(s1_), c = Item(s1_);
  Create({a, b, c}, s1_);
  Select({c, a});
  EXPECT_EQ(Selected(), (UIDs{c, a, b}));
}

TEST_F(DocumentSelectionObserverTest, FreeItemsStaySelectedAsTheyAre) {
  UID a = Item(s1_), b = Item(s1_), c = Item(s1_);
  Create({c}, s1_);
  SelectionReports reports(Selection());
  Select({a, b});
  EXPECT_EQ(Selected(), (UIDs{a, b}));
  EXPECT_EQ(reports.count, 1);
}

TEST_F(DocumentSelectionObserverTest, APanelMadeSelectionIsLeftAloneOnceAndTheFlagCleared) {
  UID a = Item(s1_), b = Item(s1_), c = Item(s1_);
  Create({a, b, c}, s1_);
  ASSERT_TRUE(PanelMadeFlag());
  PanelMadeFlag()->Set(kTrue);
  Select({a});
  EXPECT_EQ(Selected(), (UIDs{a}));
  EXPECT_FALSE(PanelMadeFlag()->GetBool());
  Select({b});
  EXPECT_EQ(Selected(), (UIDs{b, a, c})) << "the user's next selection is extended again";
}

}  // namespace
