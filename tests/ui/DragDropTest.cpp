// Dragging in and onto the Linksets panel, both plug-ins loaded by the host
// and every drag made the way a pointer gesture makes it: tree nodes onto
// linkset and spread nodes, layout items onto linkset nodes, and tree nodes
// onto the Ungroup/Unlink button. The accept test decides while dragging; a
// drop onto a tree node is one undo step "Move Linkset Item", a drop onto the
// button two.
#include "host/command/Command.h"
#include "host/command/ErrorUtils.h"
#include "host/core/ImplementationRegistry.h"
#include "host/dragdrop/CursorSpec.h"
#include "host/dragdrop/DragGesture.h"
#include "host/dragdrop/IDragDropController.h"
#include "host/dragdrop/IDragDropSource.h"
#include "host/dragdrop/IDragDropTarget.h"
#include "host/session/Session.h"
#include "tests/ui/PanelFixture.h"

namespace {

// Builds linksets, drags tree rows or layout items with a simulated pointer and checks the lists,
// the undo steps, the cursor and the alerts afterwards. A drag passes three gates that the tests
// tell apart: the source may refuse to start, the target may refuse to accept, and an accepted
// drop may still change nothing or fail. Most tests use DragGesture for the whole gesture; those
// that look at the state in mid-drag, or need the drop's own result, drive the drag controller
// themselves. The selection is made before the press, since the drag carries the selection and not
// just the pressed object.
constexpr ImplementationID kFailingCmdImpl{0x7E0301};
const MouseEvent kPress(MouseEvent::kLButtonDn, {5, 5});

// Stands in for a command that fails.
class FailingCmd final : public Command {
 public:
  using Command::Command;

 protected:
  // Do returns nothing, so the global error code is the way this command reports its failure to
  // whoever processes it.
  void Do() override { ErrorUtils::PMSetGlobalErrorCode(kFailure); }
};

// Adds the document's undo history and the drag helpers to the panel fixture. Each helper selects,
// presses on the first object and drags to a single target, so the list it is given must not be
// empty.
class DragDropTest : public PanelFixture {
 protected:
  void SetUp() override {
    // The base must run first: it provides the session and the document whose history is taken
    // next.
    PanelFixture::SetUp();
    history_ = session_->HistoryFor(db_);
  }

  IControlView* NodeWidget(UID uid) {
    // A nested node has a row only while its ancestors are open, so the tree is expanded before
    // the row is looked up.
    ExpandAll();
    IControlView* widget = Rows()->GetNodeWidget(N(uid));
    EXPECT_NE(widget, nullptr) << "no row for uid " << uid.Get();
    return widget;
  }
  // Selects `nodes` in the tree, presses on the first and drags onto what
  // `over` finds; rows are made again when the tree changes, so widgets are
  // looked up only once the selection is made.
  template <class Over>
  DragGesture::Result DragNodes(const UIDs& nodes, Over over) {
    SelectNodes(nodes);
    InterfacePtr<IDragDropSource> source(NodeWidget(nodes.front()), UseDefaultIID());
    InterfacePtr<IDragDropTarget> target(over(), UseDefaultIID());
    return DragGesture::Drag(source, {}, {{target.get(), {5, 5}}});
  }
  DragGesture::Result DragNodesOnto(const UIDs& nodes, UID onto) {
    // The lambda delays the lookup until DragNodes has made its selection. Capturing by reference
    // is enough, because it is called before this method returns.
    return DragNodes(nodes, [&] { return NodeWidget(onto); });
  }
  DragGesture::Result DragNodesOnButton(const UIDs& nodes, WidgetID button) {
    return DragNodes(nodes, [&] { return Widget(button); });
  }
  // Selects `items` on the layout, presses on the first and drags onto the
  // node of `onto` (or the button `button`).
  DragGesture::Result DragItems(const UIDs& items, UID onto, WidgetID button = kInvalidWidgetID, bool hostOwn = false) {
    SelectItems(items);
    // hostOwn picks which of two sources starts the drag, the host's own or the plug-in's; the
    // target has to cope with both.
    InterfacePtr<IDragDropSource> source(DragGesture::QueryPageItemSource(UIDRef(db_, items.front()), hostOwn));
    // The node is looked up only when no button is given, so callers that drag onto a button can
    // pass kInvalidUID for onto.
    InterfacePtr<IDragDropTarget> target(button.IsValid() ? Widget(button) : NodeWidget(onto), UseDefaultIID());
    return DragGesture::Drag(source, {}, {{target.get(), {5, 5}}});
  }
  int32 UndoSteps() const { return history_->UndoCount(); }
  std::string UndoName() const { return history_->UndoName() ? history_->UndoName()->Translated().GetUTF8() : ""; }
  const std::vector<AlertRecord>& Alerts() const { return session_->Alerts().Log(); }
  IControlView* Button(WidgetID id) const { return Widget(id); }

  UndoHistory* history_ = nullptr;
};

TEST_F(DragDropTest, SpreadNodesCannotBeDraggedAndADragCarriesTheWholeSelectionInTreeOrder) {
  UID a = Rect(s1_), b = Rect(s1_), c = Rect(s1_);
  UID linkset = Create({a, b, c}, s1_);
  UID o = Rect(s1_);
  UID other = Create({o}, s1_);
  // Stopped at the first gate: the drag does not start, so the target is never asked.
  EXPECT_FALSE(DragNodesOnto({s1_}, linkset).started) << "a spread node";

  // Selected c, a, b: the drag lists them as the tree shows them.
  DragGesture::Result result = DragNodesOnto({c, a, b}, other);
  EXPECT_TRUE(result.started);
  EXPECT_TRUE(result.accepted);
  // The dropped items are added after o in tree order, although they were selected as c, a, b.
  EXPECT_EQ(Members(other), (UIDs{o, a, b, c}));
  EXPECT_FALSE(Manager()->IsInLinkset(linkset, a));
  ExpectInvariants();
}

TEST_F(DragDropTest, NestedLinksetDroppedOnItsSpreadBecomesTopLevelInOneStep) {
  UID a = Rect(s1_), b = Rect(s1_);
  UID inner = Create({b}, s1_);
  UID outer = Create({a, inner}, s1_);
  int32 steps = UndoSteps();
  DragGesture::Result result = DragNodesOnto({inner}, s1_);
  EXPECT_TRUE(result.dropped);
  // An accepting node and the accepting button show different cursors: 0x172 here, 0x173 in the
  // button test below.
  EXPECT_EQ(result.cursor, (CursorSpec{0x172, kInvalidPlugin, {}}));
  EXPECT_EQ(Members(outer), (UIDs{a}));
  // The linkset that comes out is added after the existing top-level one.
  EXPECT_EQ(Members(s1_), (UIDs{outer, inner}));
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(UndoName(), "Move Linkset Item");
  ExpectInvariants();
  EXPECT_TRUE(session_->Processor().Undo(db_));
  // One undo must both take inner off the spread's list and put it back into outer, since the two
  // changes form one step.
  EXPECT_EQ(Members(outer), (UIDs{a, inner}));
  ExpectInvariants();
}

TEST_F(DragDropTest, MembersMoveToALinksetOfTheirSpreadInOneStepAndNeverToAnotherSpread) {
  UID a = Rect(s1_), b = Rect(s1_), c = Rect(s1_), d = Rect(s2_);
  // The unnamed third item stays behind, so from still has one member after a and b have left.
  UID from = Create({a, b, Rect(s1_)}, s1_);
  UID to = Create({c}, s1_);
  UID elsewhere = Create({d}, s2_);
  int32 steps = UndoSteps();

  DragGesture::Result refused = DragNodesOnto({a, b}, elsewhere);
  EXPECT_TRUE(refused.started);
  EXPECT_FALSE(refused.accepted) << "a linkset of another spread";
  EXPECT_EQ(refused.cursor.rsrcID, kNoDropCursorRsrcID);
  EXPECT_EQ(UndoSteps(), steps);

  // The same two nodes that were refused above are accepted here, so the target's spread made the
  // difference.
  EXPECT_TRUE(DragNodesOnto({a, b}, to).dropped);
  EXPECT_EQ(Members(to), (UIDs{c, a, b}));
  EXPECT_EQ(Members(from).size(), 1u);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(UndoName(), "Move Linkset Item");
  ExpectInvariants();
}

TEST_F(DragDropTest, DropsTheAcceptTestRefuses) {
  UID a = Rect(s1_), b = Rect(s1_), x = Rect(s2_);
  UID linkset = Create({a}, s1_);
  UID top = Create({b}, s1_);
  UID other = Create({x}, s2_);
  // In the last case top alone would be accepted by its own spread, so the page item dragged along
  // causes the refusal.
  struct Case {
    const char* name;
    UIDs dragged;
    UID onto;
  } cases[] = {
      {"onto an item node", {top}, a},
      {"page item onto a spread node", {a}, s1_},
      {"linkset onto another spread's node", {top}, s2_},
      {"linkset onto a linkset of another spread", {top}, other},
      {"linkset and item together onto a spread node", {top, a}, s1_},
  };
  for (const Case& c : cases) {
    DragGesture::Result result = DragNodesOnto(c.dragged, c.onto);
    EXPECT_TRUE(result.started) << c.name;
    EXPECT_FALSE(result.accepted) << c.name;
  }
  // Checked once after all the cases, as a refused drag must leave the lists as they were for the
  // next one.
  EXPECT_EQ(Members(linkset), (UIDs{a}));
  EXPECT_EQ(Members(s1_), (UIDs{linkset, top}));
}

// Everything dragged must lie on the target's spread, not only the first
// object: a member of another spread's linkset dragged along is refused.
TEST_F(DragDropTest, EveryDraggedObjectMustLieOnTheTargetsSpread) {
  UID a = Rect(s1_), b = Rect(s1_), x = Rect(s2_);
  UID top = Create({a}, s1_);
  UID target = Create({b}, s1_);
  Create({x}, s2_);
  // top is first and lies on the right spread; x, second in the drag, is what gets it refused. The
  // same drag without x is accepted two lines below.
  EXPECT_FALSE(DragNodesOnto({top, x}, target).accepted);
  EXPECT_EQ(Members(target), (UIDs{b}));
  EXPECT_TRUE(DragNodesOnto({top}, target).accepted);
  EXPECT_EQ(Members(target), (UIDs{b, top}));
}

TEST_F(DragDropTest, ALinksetNeverGoesIntoItselfOrBelowItself) {
  UID a = Rect(s1_), b = Rect(s1_);
  UID inner = Create({b}, s1_);
  UID outer = Create({a, inner}, s1_);
  int32 steps = UndoSteps();

  // All three drops pass the accept test and are stopped only in the drop itself. The first two
  // would put outer inside itself and raise the alert; the third asks for what is already so and
  // stays silent.
  struct Case {
    const char* name;
    UID dragged, onto;
    size_t alerts;
  } cases[] = {
      {"onto its nested linkset", outer, inner, 1},
      {"onto itself", outer, outer, 1},
      {"nested linkset onto its parent", inner, outer, 0},
  };
  for (const Case& c : cases) {
    // Each case counts its own alerts, so the log must start empty.
    session_->Alerts().Clear();
    EXPECT_TRUE(DragNodesOnto({c.dragged}, c.onto).dropped) << c.name;
    ASSERT_EQ(Alerts().size(), c.alerts) << c.name;
    if (c.alerts) {
      EXPECT_EQ(Alerts()[0].text, "Parent can not moved into child.") << c.name;
    }
    EXPECT_EQ(Members(outer), (UIDs{a, inner})) << c.name;
    EXPECT_EQ(Members(inner), (UIDs{b})) << c.name;
    EXPECT_EQ(UndoSteps(), steps) << c.name << ": an empty sequence leaves no undo step";
  }
  ExpectInvariants();
}

TEST_F(DragDropTest, TopLevelLinksetOnItsOwnSpreadIsAcceptedChangesNothingAndSaysSo) {
  UID linkset = Create({Rect(s1_)}, s1_);
  int32 steps = UndoSteps();
  DragGesture::Result result = DragNodesOnto({linkset}, s1_);
  EXPECT_TRUE(result.dropped);
  // dropped says that the target took the drag, dropResult what came of it; here the two differ.
  EXPECT_EQ(result.dropResult, kFailure) << "a drop that did nothing is not reported as done";
  EXPECT_EQ(Members(s1_), (UIDs{linkset}));
  EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(DragDropTest, LayoutItemsDroppedOnALinksetNodeOfTheirSpreadAreLinked) {
  UID a = Rect(s1_), b = Rect(s1_), c = Rect(s1_);
  UID linkset = Create({a}, s1_);
  int32 steps = UndoSteps();
  for (bool hostOwn : {false, true}) {
    // Each turn uses an item of its own, so the second drop also has something to link and adds
    // its own undo step.
    UID item = hostOwn ? c : b;
    DragGesture::Result result = DragItems({item}, linkset, kInvalidWidgetID, hostOwn);
    EXPECT_TRUE(result.dropped) << (hostOwn ? "host's drag" : "plug-in's drag");
    EXPECT_TRUE(Manager()->IsInLinkset(linkset, item));
  }
  EXPECT_EQ(Members(linkset), (UIDs{a, b, c}));
  EXPECT_EQ(UndoSteps(), steps + 2);
  EXPECT_EQ(UndoName(), "Move Linkset Item");
  ExpectInvariants();

  UID d = Rect(s1_);
  EXPECT_FALSE(DragItems({d}, s1_).accepted) << "page items onto a spread node";
  EXPECT_FALSE(DragItems({d}, a).accepted) << "onto an item node";
}

TEST_F(DragDropTest, LayoutDragNeedsThePanelAndSelectedItems) {
  UID a = Rect(s1_);
  SelectItems({});
  // Taken straight from the page item, so WillDrag can be asked without making a gesture. The same
  // source is asked three times and must answer from the selection and panel of that moment.
  InterfacePtr<IDragDropSource> source(db_, a, IID_IDRAGDROPSOURCE);
  ASSERT_TRUE(source);
  EXPECT_FALSE(source->WillDrag(kPress)) << "nothing selected";
  SelectItems({a});
  EXPECT_TRUE(source->WillDrag(kPress));
  HidePanel();
  EXPECT_FALSE(source->WillDrag(kPress)) << "no panel";
}

TEST_F(DragDropTest, ButtonDropUngroupsThenUnlinksInTwoSteps) {
  UID a = Rect(s1_), x = Rect(s1_), y = Rect(s1_);
  UID top = Create({a}, s1_);
  UID container = Create({x, y}, s1_);
  int32 steps = UndoSteps();
  IControlView* button = Button(kLinksetsUIDeleteButtonWidgetID);

  // One linkset and one member of another linkset, so the drop has work for both the ungroup and
  // the unlink.
  SelectNodes({top, x});
  // The controller is driven by hand here because the button's state has to be read between the
  // move and the drop.
  InterfacePtr<IDragDropController> controller(session_->SessionInterface(), UseDefaultIID());
  InterfacePtr<IDragDropSource> source(NodeWidget(top), UseDefaultIID());
  InterfacePtr<IDragDropTarget> target(button, UseDefaultIID());
  ASSERT_TRUE(controller->StartDrag(source, kPress));
  EXPECT_TRUE(controller->MoveOver(target, {3, 3}).CanDo());
  EXPECT_TRUE(button->GetRollOverState()) << "lit while the drag is over it";
  EXPECT_EQ(controller->GetTrackingCursorFeedback(), (CursorSpec{0x173, kInvalidPlugin, {}}));
  ErrorCode result = kSuccess;
  EXPECT_TRUE(controller->Drop(&result));
  EXPECT_EQ(result, kSuccess) << "it dissolved and unlinked";
  EXPECT_FALSE(button->GetRollOverState()) << "dark once the drag has left";

  EXPECT_EQ(DocumentList(), (UIDs{container}));
  EXPECT_EQ(Members(container), (UIDs{y}));
  // The ungroup is the first step and the unlink the second, so they are undone the other way
  // round: the first undo returns x to container while top is still gone, the second brings top
  // back.
  EXPECT_EQ(UndoSteps(), steps + 2);
  ExpectInvariants();
  EXPECT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(Members(container), (UIDs{x, y}));
  EXPECT_EQ(DocumentList(), (UIDs{container}));
  EXPECT_TRUE(session_->Processor().Undo(db_));
  EXPECT_EQ(DocumentList(), (UIDs{top, container}));
  ExpectInvariants();
}

TEST_F(DragDropTest, ButtonRefusesOtherDragsAndOtherButtons) {
  UID a = Rect(s1_);
  UID top = Create({a}, s1_);
  EXPECT_FALSE(DragNodesOnButton({top}, kLinksetsUICreateButtonWidgetID).accepted) << "the Create button";
  // Layout items are refused even though a is a linked item; the button takes only drags that
  // start in the tree.
  EXPECT_FALSE(DragItems({a}, kInvalidUID, kLinksetsUIDeleteButtonWidgetID).accepted) << "a layout drag";
  EXPECT_FALSE(DragItems({a}, kInvalidUID, kLinksetsUIDeleteButtonWidgetID, true).accepted) << "the host's layout drag";
  EXPECT_FALSE(Button(kLinksetsUICreateButtonWidgetID)->GetRollOverState());
  EXPECT_EQ(DocumentList(), (UIDs{top}));
}

TEST_F(DragDropTest, ButtonDropStopsWhenTheUngroupFails) {
  UID a = Rect(s1_), x = Rect(s1_);
  UID top = Create({a}, s1_);
  UID container = Create({x}, s1_);
  // The implementation is registered first, since the class entry added next refers to it by ID.
  session_->Model().Implementations().Register(MakeFactory<FailingCmd>(kFailingCmdImpl));
  // Replaces the command interface of the ungroup command's class, so the drop creates its command
  // as usual and gets one that fails. The linksets were made before this, by the real commands.
  session_->Model().Classes().Add(
      {ClassTableEntry::Kind::kAddIn, kLinksetsDropGroupCmdBoss, kInvalidClass, {{IID_ICOMMAND, kFailingCmdImpl}}},
      nullptr);
  int32 steps = UndoSteps();
  // The button still accepts and takes the drop; the failure comes later, when the first command
  // runs.
  EXPECT_TRUE(DragNodesOnButton({top, x}, kLinksetsUIDeleteButtonWidgetID).dropped);
  EXPECT_EQ(Members(container), (UIDs{x})) << "nothing is unlinked after the failed ungroup";
  EXPECT_EQ(DocumentList(), (UIDs{top, container}));
  // Neither half leaves an undo step: the ungroup failed and the unlink was not done.
  EXPECT_EQ(UndoSteps(), steps);
}

}  // namespace

TEST_F(DragDropTest, ButtonDropUnlinksWhatStillLiesInALinksetAfterTheUngroup) {
  // [A, x (member of A), c1 (member of C)]: A goes, then c1 leaves C.
  UID x = Rect(s1_), c1 = Rect(s1_), c2 = Rect(s1_);
  // x is selected together with its own linkset. Once a is dissolved x lies in no linkset, so c1
  // is the only one left to unlink.
  UID a = Create({x}, s1_);
  UID c = Create({c1, c2}, s1_);
  SelectNodes({a, x, c1});
  InterfacePtr<IDragDropController> controller(session_->SessionInterface(), UseDefaultIID());
  InterfacePtr<IDragDropSource> source(NodeWidget(a), UseDefaultIID());
  InterfacePtr<IDragDropTarget> target(Button(kLinksetsUIDeleteButtonWidgetID), UseDefaultIID());
  ASSERT_TRUE(controller->StartDrag(source, kPress));
  EXPECT_TRUE(controller->MoveOver(target, {3, 3}).CanDo());
  // Starts as a failure, so the success expected below can come only from the drop.
  ErrorCode result = kFailure;
  EXPECT_TRUE(controller->Drop(&result));
  EXPECT_EQ(result, kSuccess);
  EXPECT_FALSE(db_->IsValidUID(a));
  EXPECT_EQ(Members(c), (UIDs{c2}));
  ExpectInvariants();
}
