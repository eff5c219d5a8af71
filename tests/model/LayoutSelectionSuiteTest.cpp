// The layout selection suite of the model plug-in on the host's selections:
// the abstract side on the selection object, the concrete side on the
// selection's layout part.
#include "host/command/ErrorUtils.h"
#include "host/core/HostImplementation.h"
#include "host/core/ObjectModel.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/IConcreteSuiteLookup.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/SelectionManager.h"
#include "host/session/ISession.h"
#include "model/suite/ILinksetsLayoutSelectionSuite.h"
#include "tests/model/LinksetModelFixture.h"
#include "tests/support/HostFixture.h"

namespace {

// The class and the implementation share a number but not a type: one goes in the class table, the
// other in the register of implementations.
constexpr ClassID kTestSideBoss{0x7E0100};
constexpr ImplementationID kTestSideImpl{0x7E0100};

// A concrete side of a selection part made by the test: answers as told and
// logs every call.
std::vector<std::string> gCalls;

class TestSide final : public CPMUnknown<ILinksetsLayoutSelectionSuite> {
 public:
  using CPMUnknown<ILinksetsLayoutSelectionSuite>::CPMUnknown;
  // The object model makes the side through its factory, so the name and answers are set
  // afterwards. The name tells the sides apart in the shared log.
  std::string name;
  // Given by both Boolean operations, while the error code below is given by CreateLinkset alone.
  bool16 answer = kFalse;
  ErrorCode error = kSuccess;

  bool16 HasLayoutTarget() override {
    Log("HasLayoutTarget");
    return answer;
  }
  ErrorCode CreateLinkset() override {
    Log("CreateLinkset");
    return error;
  }
  bool16 HasSelectedItems() override {
    Log("HasSelectedItems");
    return answer;
  }
  UIDList GetSelectedItems() override {
    Log("GetSelectedItems");
    return UIDList();
  }

 private:
  // A side named "last" logs "last.CreateLinkset", so the log shows both which side was called and
  // in what order.
  void Log(const std::string& operation) { gCalls.push_back(name + "." + operation); }
};

// The tests reach the suite in two ways: through the selection object, as callers do, and through
// the list of concrete sides behind it. Added test sides log their calls, which shows how the
// abstract side walks that list.
class LayoutSelectionSuiteTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    session_->Model().Implementations().Register(MakeFactory<TestSide>(kTestSideImpl));
    session_->Model().Classes().Add({ClassTableEntry::Kind::kNew,
                                     kTestSideBoss,
                                     kInvalidClass,
                                     {{IID_ILINKSETSLAYOUTSELECTIONSUITE, kTestSideImpl}}},
                                    nullptr);
    // The log is a global and would otherwise carry calls over from an earlier test in the same
    // process.
    gCalls.clear();
  }
  // Asked of the session on every call and not stored, so a test that opens a document first gets
  // the selection that is current then.
  ISelectionManager* Selection() { return session_->SessionInterface()->GetActiveContext()->GetContextSelection(); }
  // The abstract side, as callers reach it.
  InterfacePtr<ILinksetsLayoutSelectionSuite> Suite() {
    return InterfacePtr<ILinksetsLayoutSelectionSuite>(Selection(), UseDefaultIID());
  }
  // The concrete sides of the current selection.
  std::unique_ptr<ConcreteSuiteList> Sides() {
    InterfacePtr<IConcreteSuiteLookup> lookup(Selection(), UseDefaultIID());
    return lookup->CreateConcreteSuiteList(IID_ILINKSETSLAYOUTSELECTIONSUITE);
  }
  // Adds a part with a test side to the current selection.
  TestSide* AddTestSide(const std::string& name) {
    HostObject* object = session_->Model().NewObject(kTestSideBoss);
    InterfacePtr<IPMUnknown> side(object->Query(IHostObject::kDefaultIID));
    // The query gave `side` a reference of its own, so the one from NewObject can be released
    // without losing the object.
    object->Release();
    // The interface pointer does not give access to the test's own fields, so the C++ object
    // behind it is looked up.
    auto* test = FindHostImplementation<TestSide>(side.get(), kTestSideImpl);
    test->name = name;
    FindHostImplementation<SelectionManager>(Selection(), kSelectionManagerImpl)->AddPart(side);
    // The pointer returned holds no reference. The tests go on using it after `side` is gone, so
    // they depend on the selection keeping the part.
    return test;
  }
  void Select(IDataBase* db, const std::vector<UID>& uids) {
    UIDList list(db);
    for (UID uid : uids) list.Append(uid);
    // A fatal failure here ends only this helper, and the calling test runs on. Replacing means
    // that a second call leaves nothing of the first selection.
    ASSERT_TRUE(Selection()->SelectPageItems(list, ISelectionManager::kReplace, ISelectionManager::kDontScroll));
  }
};

TEST_F(LayoutSelectionSuiteTest, BothSidesAreAddedToTheHostsSelectionClasses) {
  NewDocument();
  ASSERT_TRUE(Suite());
  auto sides = Sides();
  ASSERT_EQ(sides->size(), 1u);
  EXPECT_EQ(GetClass(sides->at(0).get()), kLayoutSuiteBoss);
  // Both pointers are compared as IPMUnknown, which shows that the suite callers get is not the
  // concrete side itself.
  EXPECT_NE(static_cast<IPMUnknown*>(Suite().get()), sides->at(0).get());
}

TEST_F(LayoutSelectionSuiteTest, EmptyLayoutSelectionHasATargetButNoItems) {
  IDataBase* db = NewDocument();
  auto sides = Sides();
  ASSERT_EQ(sides->size(), 1u);
  // The list holds plain IPMUnknown pointers. The cast relies on the list having been made for
  // this suite's interface ID.
  auto* concrete = static_cast<ILinksetsLayoutSelectionSuite*>(sides->at(0).get());
  EXPECT_EQ(concrete->HasLayoutTarget(), kTrue);
  EXPECT_EQ(concrete->HasSelectedItems(), kFalse);
  // The list is empty but still names the document's database, unlike the null list given when
  // there is no layout part.
  EXPECT_EQ(concrete->GetSelectedItems(), UIDList(db));
  EXPECT_EQ(concrete->CreateLinkset(), kFailure);

  EXPECT_EQ(Suite()->HasLayoutTarget(), kTrue);
  EXPECT_EQ(Suite()->HasSelectedItems(), kFalse);
  EXPECT_EQ(Suite()->GetSelectedItems(), UIDList(db));
  // The global error code outlasts a call. It is set to success first, so that the failure read
  // below comes from this call, and again at the end, so that it does not reach later commands.
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  EXPECT_EQ(Suite()->CreateLinkset(), kFailure);
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kFailure);
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
}

TEST_F(LayoutSelectionSuiteTest, SelectionWithoutALayoutPartOffersNoConcreteSide) {
  // No document is open: the context's selection has no part.
  ASSERT_TRUE(Suite());
  EXPECT_TRUE(Sides()->empty());
  EXPECT_EQ(Suite()->HasLayoutTarget(), kFalse);
  EXPECT_EQ(Suite()->HasSelectedItems(), kFalse);
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  // With no side to ask, nothing is made and nothing fails, so the answer is success. An empty
  // layout selection, which does have a side, gives a failure.
  EXPECT_EQ(Suite()->CreateLinkset(), kSuccess);
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
  UIDList none = Suite()->GetSelectedItems();
  EXPECT_EQ(none, UIDList(UIDRef::gNull));
  EXPECT_EQ(none.GetDataBase(), nullptr);
  // A list made from the null reference has one entry, the invalid UID. Its length therefore
  // cannot be used to tell that nothing is selected; the null database can.
  EXPECT_EQ(none.Length(), 1);
  EXPECT_EQ(none[0], kInvalidUID);
}

TEST_F(LayoutSelectionSuiteTest, SelectedItemsComeInSelectionOrder) {
  IDataBase* db = NewDocument();
  UID spread = SpreadUID(db, 0);
  UID a = AddItem(db, spread), b = AddItem(db, spread), c = AddItem(db, spread);
  // The order differs from the one the items were made in, so a result sorted by UID or by age
  // would not pass.
  Select(db, {c, a, b});
  EXPECT_EQ(Suite()->HasSelectedItems(), kTrue);
  UIDList items = Suite()->GetSelectedItems();
  EXPECT_EQ(items.GetDataBase(), db);
  EXPECT_EQ(items.UIDs(), (std::vector<UID>{c, a, b}));
  // Every call reads the selection again.
  Select(db, {b});
  EXPECT_EQ(Suite()->GetSelectedItems().UIDs(), (std::vector<UID>{b}));
}

TEST_F(LayoutSelectionSuiteTest, CreateLinksetWalksFromTheLastSideAndStopsAtAFailure) {
  // No document is open, so these two are the only sides. The one added later is asked first.
  TestSide* first = AddTestSide("first");
  TestSide* last = AddTestSide("last");
  const struct {
    const char* name;
    ErrorCode firstAnswer, lastAnswer, expected;
    std::vector<std::string> calls;
  } cases[] = {
      {"the last fails: the first is never called", kSuccess, kFailure, kFailure, {"last.CreateLinkset"}},
      {"both succeed: both are called, last first",
       kSuccess,
       kSuccess,
       kSuccess,
       {"last.CreateLinkset", "first.CreateLinkset"}},
      {"the first fails after the last", kFailure, kSuccess, kFailure, {"last.CreateLinkset", "first.CreateLinkset"}},
  };
  for (const auto& c : cases) {
    gCalls.clear();
    first->error = c.firstAnswer;
    last->error = c.lastAnswer;
    // The first case leaves a failure in the global code, which would spoil the check of the
    // second case, where success is expected.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    EXPECT_EQ(Suite()->CreateLinkset(), c.expected) << c.name;
    // The result is given twice, as the return value and as the global error code, and the two
    // must agree.
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), c.expected) << c.name;
    EXPECT_EQ(gCalls, c.calls) << c.name;
  }
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
}

TEST_F(LayoutSelectionSuiteTest, BooleanOperationsStopAtTheFirstTrueFromTheLast) {
  TestSide* first = AddTestSide("first");
  TestSide* last = AddTestSide("last");
  const struct {
    const char* name;
    bool16 firstAnswer, lastAnswer, expected;
    std::vector<std::string> calls;
  } cases[] = {
      {"the last answers true", kFalse, kTrue, kTrue, {"last.HasSelectedItems"}},
      {"only the first answers true", kTrue, kFalse, kTrue, {"last.HasSelectedItems", "first.HasSelectedItems"}},
      {"neither answers true", kFalse, kFalse, kFalse, {"last.HasSelectedItems", "first.HasSelectedItems"}},
  };
  for (const auto& c : cases) {
    gCalls.clear();
    first->answer = c.firstAnswer;
    last->answer = c.lastAnswer;
    // A true answer ends the walk, so the first side is called only when the last one answers
    // false. CreateLinkset works the other way round: there success goes on and failure stops.
    EXPECT_EQ(Suite()->HasSelectedItems(), c.expected) << c.name;
    EXPECT_EQ(gCalls, c.calls) << c.name;
  }
  gCalls.clear();
  // The first side still answers false from the last case, so the true answer must come from the
  // last side, and the log shows that only that one was asked.
  last->answer = kTrue;
  EXPECT_EQ(Suite()->HasLayoutTarget(), kTrue);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"last.HasLayoutTarget"}));
}

TEST_F(LayoutSelectionSuiteTest, SeveralSidesGiveNoSelectedItems) {
  IDataBase* db = NewDocument();
  UID a = AddItem(db, SpreadUID(db, 0));
  Select(db, {a});
  // The layout part already gives one side, so this makes two. The result is then the null list
  // although an item is selected, and the test side is not even asked.
  AddTestSide("extra");
  EXPECT_EQ(Sides()->size(), 2u);
  EXPECT_EQ(Suite()->GetSelectedItems(), UIDList(UIDRef::gNull));
  EXPECT_TRUE(gCalls.empty());
}

}  // namespace

namespace {

// Making a linkset of the layout selection, as the user interface asks for it.
class SelectionCreateLinksetTest : public LinksetModelFixture {
 protected:
  ISelectionManager* Selection() { return session_->SessionInterface()->GetActiveContext()->GetContextSelection(); }
  InterfacePtr<ILinksetsLayoutSelectionSuite> Suite() {
    return InterfacePtr<ILinksetsLayoutSelectionSuite>(Selection(), UseDefaultIID());
  }
  void Select(const UIDs& uids) {
    ASSERT_TRUE(Selection()->SelectPageItems(List(uids), ISelectionManager::kReplace, ISelectionManager::kDontScroll));
  }
  // With no step to undo there is no name, and the result is an empty string.
  std::string UndoName() {
    const PMString* name = session_->HistoryFor(db_)->UndoName();
    return name ? name->Translated().GetUTF8() : "";
  }
};

TEST_F(SelectionCreateLinksetTest, SelectedItemsBecomeOneLinksetInSelectionOrder) {
  UID a = Item(s2_), b = Item(s2_);
  // b is selected before a, against the order they were made in, so the members show which order
  // the linkset follows.
  Select({b, a});
  // Counted after the items are made, so the difference below is due to the linkset alone.
  int32 steps = session_->HistoryFor(db_)->UndoCount();
  EXPECT_EQ(Suite()->CreateLinkset(), kSuccess);
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
  ASSERT_EQ(DocumentList().size(), 1u);
  UID linkset = DocumentList()[0];
  EXPECT_EQ(Members(linkset), (UIDs{b, a}));
  EXPECT_EQ(NameOf(linkset), "Linkset 1");
  EXPECT_EQ(SpreadOf(linkset), s2_);
  EXPECT_EQ(Members(s2_), (UIDs{linkset}));
  ExpectInvariants();
  // One undo step, named by the create command.
  EXPECT_EQ(session_->HistoryFor(db_)->UndoCount(), steps + 1);
  EXPECT_EQ(UndoName(), "Create Linkset");
  ASSERT_TRUE(session_->Processor().Undo(db_));
  EXPECT_TRUE(DocumentList().empty());
  // The selection is still there; a second linkset gets the next name.
  EXPECT_EQ(Suite()->CreateLinkset(), kSuccess);
  // The undo took the first linkset away and freed its name. The call before this one gets
  // "Linkset 1" again, and this one "Linkset 2", though it is the third linkset made.
  EXPECT_EQ(Suite()->CreateLinkset(), kSuccess);
  ASSERT_EQ(DocumentList().size(), 2u);
  EXPECT_EQ(NameOf(DocumentList()[1]), "Linkset 2");
  ExpectInvariants();
}

TEST_F(SelectionCreateLinksetTest, SelectedGroupStandsForItsSelectedMembers) {
  UIDs children;
  UID group = Group(s1_, 2, &children);
  UID loose = Item(s1_);
  // The child is selected along with its own group. It is left out because the group stands for
  // it, so three selected items give the two members group and loose.
  Select({children[0], group, loose});
  EXPECT_EQ(Suite()->GetSelectedItems().UIDs(), (UIDs{group, loose}));
  EXPECT_EQ(Suite()->CreateLinkset(), kSuccess);
  ASSERT_EQ(DocumentList().size(), 1u);
  EXPECT_EQ(Members(DocumentList()[0]), (UIDs{group, loose}));
}

TEST_F(SelectionCreateLinksetTest, EmptySelectionMakesNoLinksetAndChangesNothing) {
  // Nothing selected: the manager makes nothing, and nothing is left behind.
  std::vector<uchar> before = Content(db_);
  EXPECT_EQ(Suite()->CreateLinkset(), kFailure);
  EXPECT_EQ(Content(db_), before);
  EXPECT_TRUE(DocumentList().empty());
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
}

}  // namespace
