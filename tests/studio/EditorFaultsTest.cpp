// What a user trips over in the first minutes, each as the user meets it:
// keys act where the focus is, the selection follows changes of the document,
// rows drag from the first press, shift-click takes a whole linkset out,
// Escape cancels a drag or clears the selection, arrow keys nudge.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <tuple>
#include <vector>

#include "app/studio/LayoutCanvas.h"
#include "app/studio/LinksetLookup.h"
#include "app/studio/PanelDock.h"
#include "app/studio/StudioWindow.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/layout/IHierarchy.h"
#include "host/widgets/UIDNodeID.h"
#include "tests/studio/StudioFixture.h"

namespace {

// Replays short user sessions in the Linksets panel, on the canvas and in the status bar, and
// checks the document, the selection and the undo count afterwards. Items are made first, a script
// links some of them, and then clicks, key presses and hand-built mouse moves act on the window.
// The scripts address items by their place on the spread, so the Item calls come before
// MakeLinksetOfFirstTwo. The window catches up with the document through the event loop, which
// Settle runs before checks that depend on it.
class EditorFaultsTest : public StudioFixture {
 protected:
  PanelDock& Dock() { return *Window().Panels().at(0); }
  QTreeWidget& Tree() { return *Dock().Tree(); }
  QWidget* Rows() { return Tree().viewport(); }
  QTreeWidgetItem* Row(UID uid) { return Dock().ItemOf(UIDNodeID::Create(uid)); }
  // In viewport coordinates, which is what the mouse events sent to Rows() take. The row must
  // exist, as a null item is not checked for.
  QPoint RowAt(UID uid) { return Tree().visualItemRect(Row(uid)).center(); }
  int32 UndoSteps() { return session_->HistoryFor(Front())->UndoCount(); }
  // Lets the window take in what the host told it.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  UID ParentOf(UID item) {
    InterfacePtr<IHierarchy> node(Front(), item, UseDefaultIID());
    return node ? node->GetParentUID() : kInvalidUID;
  }
  // Needs two items on the first spread already. The closing select([]) leaves nothing selected,
  // so a test's own clicks start from an empty selection.
  void MakeLinksetOfFirstTwo() {
    RunScript(
        "var s = app.activeDocument.spreads[0];"
        "app.select([s.items[0], s.items[1]]); app.createLinkset(); app.select([]);");
  }
  QString StatusText() { return Window().statusBar()->findChild<QLabel*>("statusSelection")->text(); }
};

TEST_F(EditorFaultsTest, DeleteInThePanelPressesUngroupUnlinkAndNeverDeletesLayoutItems) {
  UID a = Item({60, 60, 160, 160}), b = Item({200, 60, 300, 160}), c = Item({60, 400, 160, 500});
  MakeLinksetOfFirstTwo();
  UID linkset = RootLinksetOf(a);
  Click(On(c));  // c selected on the layout
  // Focus in the tree, with nothing selected there: the button is disabled.
  Tree().setFocus();
  QTest::keyClick(&Tree(), Qt::Key_Delete);
  EXPECT_TRUE(Front()->IsValidUID(c)) << "Delete in the panel deleted the layout's selection";
  EXPECT_EQ(LinksetCount(), 1);

  QTest::mouseClick(Rows(), Qt::LeftButton, {}, RowAt(linkset));
  // A selected linkset row enables the button. The key acts through it, which is why Delete had no
  // effect above while the button was disabled.
  ASSERT_TRUE(Dock().Buttons().back()->isEnabled());
  QTest::keyClick(&Tree(), Qt::Key_Backspace);
  EXPECT_EQ(LinksetCount(), 0) << "the linkset is ungrouped";
  EXPECT_TRUE(Front()->IsValidUID(a) && Front()->IsValidUID(b) && Front()->IsValidUID(c));

  // On the layout the key deletes the selection.
  Click(On(c));
  // The click on the canvas has taken the focus from the tree, so the same key now means the
  // layout's selection.
  ASSERT_TRUE(Canvas().hasFocus());
  QTest::keyClick(&Canvas(), Qt::Key_Delete);
  EXPECT_FALSE(Front()->IsValidUID(c));
}

// The arrow keys move through the panel's rows (Shift extends the selection)
// as clicks do: the host's tree selection follows, and the rows read again
// after each key (once Qt has done with it) keep the keys going.
TEST_F(EditorFaultsTest, ArrowKeysInThePanelMoveTheSelectionThroughTheRows) {
  UID a = Item({60, 60, 160, 160}), b = Item({200, 60, 300, 160});
  Item({60, 400, 160, 500});
  MakeLinksetOfFirstTwo();
  UID linkset = RootLinksetOf(a);
  Tree().expandItem(Row(linkset));
  Settle();
  QTest::mouseClick(Rows(), Qt::LeftButton, {}, RowAt(linkset));
  Settle();
  // The selected rows as read again from the host's tree selection.
  auto selectedRows = [&] {
    std::vector<UID> uids;
    for (QTreeWidgetItem* item : Tree().selectedItems()) {
      const NodeID node = Dock().NodeOf(item);
      if (const UIDNodeID* uidNode = UIDNodeID::From(node)) uids.push_back(uidNode->GetUID());
    }
    return uids;
  };
  for (auto [key, modifiers, selected] :
       {std::tuple{Qt::Key_Down, Qt::KeyboardModifiers(), std::vector<UID>{a}},
        std::tuple{Qt::Key_Down, Qt::KeyboardModifiers(Qt::ShiftModifier), std::vector<UID>{a, b}},
        // From the anchor (a) up to the parent's row.
        std::tuple{Qt::Key_Left, Qt::KeyboardModifiers(Qt::ShiftModifier), std::vector<UID>{linkset, a}},
        std::tuple{Qt::Key_Up, Qt::KeyboardModifiers(), std::vector<UID>{Spread(0)}}}) {
    QTest::keyClick(&Tree(), key, modifiers);
    Settle();
    std::vector<UID> shown = selectedRows();
    std::sort(shown.begin(), shown.end());
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(shown, selected) << QKeySequence(key | modifiers).toString().toStdString();
  }
  for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End})
    for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
      QTest::mouseClick(Rows(), Qt::LeftButton, {}, RowAt(Spread(0)));
      Settle();
      QTest::keyClick(&Tree(), key, modifiers);
      Settle();
    }
}

TEST_F(EditorFaultsTest, AfterGroupTheGroupIsSelectedAndUngroupEnabled) {
  UID a = Item({60, 60, 160, 160}), b = Item({200, 60, 300, 160});
  Click(On(a));
  Click(On(b), Qt::ShiftModifier);
  Choose("editGroup");
  Settle();
  UID group = ParentOf(a);
  ASSERT_NE(group, Spread(0));
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), group)));
  EXPECT_TRUE(Window().Action("editUngroup")->isEnabled());
  EXPECT_EQ(StatusText(), "a group of 2 items");
}

// The status bar tells a host group as a group, not as "1 item", alone, among
// other items and in a linkset.
TEST_F(EditorFaultsTest, TheStatusBarTellsAGroupAsAGroup) {
  RunScript(
      "var s = app.activeDocument.spreads[0], d = app.activeDocument, r = [];"
      "for (var i = 0; i < 6; ++i) r.push(s.addItem({type: 'rectangle', bounds: [60 + 80 * i, 60, 120 + 80 * i, 120]}));"
      "var g1 = d.group([r[0], r[1]]), g2 = d.group([r[2], r[3]]);"
      "app.select([g2, r[5]]); app.createLinkset();");
  // The spread's items now: the two groups, then the two rectangles left.
  const struct {
    const char* selection;
    const char* told;
  } cases[] = {
      {"[it[0]]", "a group of 2 items"},
      {"[it[0], it[2]]", "1 group and 1 item"},
      {"[it[1]]", "1 group and 1 item in Linkset 1"},  // the linkset's rectangle comes along
      {"[it[0], it[1]]", "1 linkset and a group of 2 items (2 groups and 1 item)"},
      {"[it[2]]", "1 item"},
  };
  for (const auto& c : cases) {
    RunScript(std::string("var it = app.activeDocument.spreads[0].items; app.select(") + c.selection + ");");
    Settle();
    EXPECT_EQ(StatusText().toStdString(), c.told) << c.selection;
  }
}

TEST_F(EditorFaultsTest, AnItemLinkedIntoALinksetBringsTheWholeLinksetIntoTheSelection) {
  UID a = Item({60, 60, 160, 160}), b = Item({200, 60, 300, 160}), c = Item({60, 400, 160, 500});
  MakeLinksetOfFirstTwo();
  UID linkset = RootLinksetOf(a);
  Click(On(c));
  ASSERT_EQ(Selected(), UIDList(UIDRef(Front(), c)));
  // The layout's selection dragged onto the linkset's row links it in.
  QPoint target = Rows()->mapToGlobal(RowAt(linkset));
  // Press, moves and release all go to the canvas, even with the pointer over the panel, because
  // Qt keeps sending them to the pressed widget while the button is down. Only the positions tell
  // that the pointer has left.
  QTest::mousePress(&Canvas(), Qt::LeftButton, {}, On(c));
  for (int step = 1; step <= 8; ++step) {
    // Worked out from the start each time, so step 8 lands exactly on the target and rounding does
    // not add up.
    QPoint at = Canvas().mapToGlobal(On(c)) + (target - Canvas().mapToGlobal(On(c))) * step / 8;
    QMouseEvent move(QEvent::MouseMove, QPointF(Canvas().mapFromGlobal(at)), QPointF(at), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Canvas(), &move);
  }
  QTest::mouseRelease(&Canvas(), Qt::LeftButton, {}, Canvas().mapFromGlobal(target));
  Settle();
  ASSERT_EQ(RootLinksetOf(c), linkset);
  UIDList selected = Selected();
  EXPECT_TRUE(selected.Contains(a) && selected.Contains(b) && selected.Contains(c));
  EXPECT_EQ(StatusText(), "3 items in Linkset 1");

  // So a drag moves the whole linkset, not a part of it.
  Drag(On(c), On(c) + QPoint(30, 0));
  EXPECT_GT(BoundsOf(a).left, 60);
  // Both items started with left at 60, so equal shifts mean that a followed c by the same
  // distance. 30 pixels need not be 30 points, so no figure is expected.
  EXPECT_EQ(BoundsOf(a).left - 60, BoundsOf(c).left - 60);
}

TEST_F(EditorFaultsTest, PressingAnUnselectedRowAndDraggingDragsThatRow) {
  UID a = Item({60, 60, 160, 160});
  Item({200, 60, 300, 160});
  MakeLinksetOfFirstTwo();
  UID linkset = RootLinksetOf(a);
  // No row is selected beforehand, so the press itself has to pick the row that the drag then
  // carries.
  ASSERT_TRUE(Tree().selectedItems().isEmpty());
  int32 steps = UndoSteps();
  QToolButton* ungroup = Dock().Buttons().back();
  QPoint from = Rows()->mapToGlobal(RowAt(a)), to = ungroup->mapToGlobal(ungroup->rect().center());
  QTest::mousePress(Rows(), Qt::LeftButton, {}, Rows()->mapFromGlobal(from));
  for (int step = 1; step <= 8; ++step) {
    QPoint at = from + (to - from) * step / 8;
    QMouseEvent move(QEvent::MouseMove, QPointF(Rows()->mapFromGlobal(at)), QPointF(at), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Rows(), &move);
  }
  QTest::mouseRelease(Rows(), Qt::LeftButton, {}, Rows()->mapFromGlobal(to));
  EXPECT_EQ(RootLinksetOf(a), kInvalidUID) << "the pressed member row was dragged onto Ungroup/Unlink";
  EXPECT_EQ(UndoSteps(), steps + 1);
  (void)linkset;
}

TEST_F(EditorFaultsTest, ShiftClickTakesTheWholeOutermostLinksetOutOfTheSelection) {
  UID a = Item({60, 60, 160, 160}), b = Item({200, 60, 300, 160}), c = Item({60, 400, 160, 500});
  MakeLinksetOfFirstTwo();
  Click(On(c));
  Click(On(a), Qt::ShiftModifier);
  ASSERT_EQ(Selected().Length(), 3);
  // b alone is clicked, but a leaves with it, since both belong to the same outermost linkset; 3
  // selected items become 1.
  Click(On(b), Qt::ShiftModifier);
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), c)));
  Click(On(a), Qt::ShiftModifier);  // and back in
  EXPECT_EQ(Selected().Length(), 3);
}

TEST_F(EditorFaultsTest, EscapeCancelsADragAndOtherwiseClearsTheSelection) {
  UID a = Item({60, 60, 160, 160});
  Click(On(a));
  int32 steps = UndoSteps();
  QPoint from = On(a);
  QTest::mousePress(&Canvas(), Qt::LeftButton, {}, from);
  for (int step = 1; step <= 4; ++step) {
    // Moves of 15, 30, 45 and 60 pixels; the release below is at 60 too, so a drag that was not
    // cancelled would end there.
    QPointF at = from + QPoint(15 * step, 0);
    QMouseEvent move(QEvent::MouseMove, at, Canvas().mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Canvas(), &move);
  }
  // Pressed while the button is still down. The release that follows must neither move the item
  // nor add an undo step.
  QTest::keyClick(&Canvas(), Qt::Key_Escape);
  QTest::mouseRelease(&Canvas(), Qt::LeftButton, {}, from + QPoint(60, 0));
  EXPECT_EQ(BoundsOf(a), (PMRect{60, 60, 160, 160}));
  EXPECT_EQ(UndoSteps(), steps);
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), a))) << "the first Escape only ends the drag";

  QTest::keyClick(&Canvas(), Qt::Key_Escape);
  EXPECT_TRUE(Selected().IsEmpty());
  Settle();
  EXPECT_EQ(StatusText(), "Nothing selected");
}

TEST_F(EditorFaultsTest, ArrowKeysNudgeByOneAndShiftArrowsByTenPointsOneStepEach) {
  UID a = Item({60, 60, 160, 160}), b = Item({200, 60, 300, 160});
  MakeLinksetOfFirstTwo();
  Click(On(a));
  int32 steps = UndoSteps();
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    PMReal dx, dy;
  };
  const Case cases[] = {{Qt::Key_Right, Qt::NoModifier, 1, 0},
                        {Qt::Key_Down, Qt::NoModifier, 0, 1},
                        {Qt::Key_Left, Qt::ShiftModifier, -10, 0},
                        {Qt::Key_Up, Qt::ShiftModifier, 0, -10}};
  PMRect before = BoundsOf(a), partner = BoundsOf(b);
  for (const Case& step : cases) {
    QTest::keyClick(&Canvas(), step.key, step.modifiers);
    EXPECT_EQ(BoundsOf(a), before.Offset(step.dx, step.dy)) << "key " << step.key;
    EXPECT_EQ(BoundsOf(b), partner.Offset(step.dx, step.dy)) << "the linkset moves as one";
    before = BoundsOf(a);
    partner = BoundsOf(b);
  }
  EXPECT_EQ(UndoSteps(), steps + 4) << "one undo step per key press";
  Choose("editUndo");
  // The four presses add up to 1 - 10 = -9 each way, from 60 to 51. Undo takes back only the last,
  // the 10 up, so top is 61 while left stays 51.
  EXPECT_EQ(BoundsOf(a), (PMRect{51, 61, 151, 161}));
}

// A double-click on a nested linkset's row selects just its items (the
// panel's own way to pick out a part): nudging and dragging them moves that
// part, press after press, until the part itself changes.
TEST_F(EditorFaultsTest, APartialSelectionFromThePanelStaysUntilItsLinksetChanges) {
  UID a = Item({60, 60, 160, 160}), b = Item({200, 60, 300, 160}), c = Item({60, 300, 160, 400});
  RunScript(
      "var s = app.activeDocument.spreads[0];"
      "app.select([s.items[0], s.items[1]]); app.createLinkset();"  // Linkset 1: a and b
      "app.select([s.items[0], s.items[2]]); app.createLinkset();"  // Linkset 2: Linkset 1 and c
      "app.panel.expand(app.activeDocument.linksets[0]); app.select([]);");
  Settle();
  // LinksetLookup gives the linkset directly around the item, RootLinksetOf the outermost one.
  // They have to differ here, or there is no nested part to select.
  UID inner = LinksetLookup::ParentOf(Front(), a);
  ASSERT_NE(inner, RootLinksetOf(a));
  QTest::mouseClick(Rows(), Qt::LeftButton, {}, RowAt(inner));
  QTest::mouseDClick(Rows(), Qt::LeftButton, {}, RowAt(inner));
  Settle();
  ASSERT_EQ(Selected().Length(), 2);
  ASSERT_FALSE(Selected().Contains(c));

  PMRect otherBefore = BoundsOf(c);
  Canvas().setFocus();
  for (int press = 1; press <= 3; ++press) {
    QTest::keyClick(&Canvas(), Qt::Key_Right);
    // Lets the window react between presses. If the selection grew to the whole outer linkset
    // here, the next press would move c too. The left side of a goes 61, 62, 63.
    Settle();
    EXPECT_EQ(BoundsOf(a).left, 60 + press) << "press " << press;
    EXPECT_EQ(BoundsOf(c), otherBefore) << "press " << press << " moved the rest of the outer linkset";
  }
  Drag(On(b), On(b) + QPoint(0, 40));
  Settle();
  EXPECT_EQ(BoundsOf(c), otherBefore) << "a drag moved the rest of the outer linkset";
  EXPECT_EQ(Selected().Length(), 2);

  // Once the nested linkset changes (b unlinked from it), the selection is
  // whole linksets again.
  RunScript("app.panel.selectNodes([app.activeDocument.spreads[0].items[1]]); app.panel.dragNodes('delete');");
  Settle();
  ASSERT_NE(LinksetLookup::ParentOf(Front(), b), inner);
  // c was outside the partial selection; its return shows that the selection went back to the
  // whole outer linkset.
  EXPECT_TRUE(Selected().Contains(c));
}

// The status bar shows the pointer's position while it is over the layout,
// and none once it has left.
TEST_F(EditorFaultsTest, ThePointersPositionShowsOnlyOverTheLayout) {
  auto* pointer = Window().statusBar()->findChild<QLabel*>("statusPointer");
  ASSERT_NE(pointer, nullptr);
  QPoint at = On(PMPoint{100, 200});
  // A move with no button held, sent by hand so that the test does not depend on the real pointer;
  // Leave is sent in the same way.
  QMouseEvent move(QEvent::MouseMove, at, Canvas().mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&Canvas(), &move);
  // Only the start is compared, because the point is rounded to a pixel: 100.4 passes as well as
  // 100.
  EXPECT_TRUE(pointer->text().startsWith("x: 10")) << pointer->text().toStdString();
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&Canvas(), &leave);
  EXPECT_EQ(pointer->text(), "");
}

}  // namespace
