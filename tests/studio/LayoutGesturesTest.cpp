// Selecting and moving on the layout with the mouse: clicks, shift-clicks and
// marquees select through the host's layout selection (so a linkset member
// brings its whole linkset), and dragging moves with the host's move command.
#include <QAction>
#include <QListWidget>
#include <QTest>

#include "app/studio/LayoutCanvas.h"
#include "app/studio/StudioWindow.h"
#include "tests/studio/StudioFixture.h"

namespace {

using LayoutGesturesTest = StudioFixture;

// Builds the expected selection for comparison with Selected(). The list is bound to `db`, so
// callers pass Front(), the document they click in.
UIDList List(IDataBase* db, std::initializer_list<UID> uids) {
  UIDList list(db);
  for (UID uid : uids) list.Append(uid);
  return list;
}

// The steps build on each other: each click or marquee starts from the selection the one before
// left, so their order matters.
TEST_F(LayoutGesturesTest, ClicksShiftClicksAndMarqueesSelect) {
  UID a = Item({60, 60, 160, 160}), b = Item({200, 60, 300, 160}), c = Item({60, 400, 160, 500});
  Click(On(a));
  EXPECT_EQ(Selected(), List(Front(), {a}));
  Click(On(b), Qt::ShiftModifier);
  EXPECT_EQ(Selected(), List(Front(), {a, b}));
  Click(On(a), Qt::ShiftModifier);  // shift-click on a selected item takes it out
  EXPECT_EQ(Selected(), List(Front(), {b}));
  Click(On(PMPoint{400, 700}));  // empty page
  EXPECT_TRUE(Selected().IsEmpty());

  // The marquee spans 40 to 320 across and 40 to 180 down, which encloses a and b (60 to 300, 60
  // to 160); c starts at 400 down.
  Drag(On(PMPoint{40, 40}), On(PMPoint{320, 180}));  // around a and b only
  EXPECT_EQ(Selected(), List(Front(), {a, b}));
  // This rectangle encloses c alone, so a and b are still selected only if Shift adds to the
  // selection.
  Drag(On(PMPoint{40, 380}), On(PMPoint{180, 520}), Qt::ShiftModifier);
  EXPECT_EQ(Selected(), List(Front(), {a, b, c}));
  EXPECT_EQ(Window().Action("editDelete")->isEnabled(), true);
}

TEST_F(LayoutGesturesTest, ClickingALinksetMemberSelectsTheWholeLinkset) {
  UID a = Item({60, 60, 160, 160}), b = Item({200, 60, 300, 160}), c = Item({60, 400, 160, 500});
  RunScript(
      "var s = app.activeDocument.spreads[0];"
      "app.select([s.items[0], s.items[1]]); app.createLinkset();");
  // Selecting c alone first drops what the script selected, so a and b can only come from the
  // click on b.
  Click(On(c));
  EXPECT_EQ(Selected(), List(Front(), {c}));
  Click(On(b));
  UIDList selected = Selected();
  EXPECT_TRUE(selected.Contains(a) && selected.Contains(b) && !selected.Contains(c));
}

TEST_F(LayoutGesturesTest, DraggingSelectedItemsMovesThemAsOneUndoStep) {
  UID a = Item({60, 60, 160, 160}), b = Item({200, 60, 300, 160}), c = Item({60, 400, 160, 500});
  Click(On(a));
  Click(On(b), Qt::ShiftModifier);
  QPoint from = On(a), to = On(PMPoint{110 + 100, 110 + 200});
  // Widget points are whole pixels, so the drag may not be exactly 100 by 200. The expected
  // distance is taken from the pixels really used, converted before the drag.
  PMPoint start = Canvas().ToPasteboard(from), end = Canvas().ToPasteboard(to);
  Drag(from, to);

  double dx = end.x - start.x, dy = end.y - start.y;
  EXPECT_NEAR(BoundsOf(a).left, 60 + dx, 1e-6);
  EXPECT_NEAR(BoundsOf(a).top, 60 + dy, 1e-6);
  EXPECT_NEAR(BoundsOf(b).left, 200 + dx, 1e-6);
  EXPECT_NEAR(BoundsOf(c).left, 60, 1e-6);  // not selected, not moved
  EXPECT_EQ(Selected(), List(Front(), {a, b}));

  QAction* undo = Window().Action("editUndo");
  ASSERT_TRUE(undo->isEnabled());
  EXPECT_TRUE(undo->text().startsWith("&Undo ")) << undo->text().toStdString();
  // A single undo has to bring back both items; with one step per item, either a or b would stay
  // moved.
  Choose("editUndo");
  EXPECT_NEAR(BoundsOf(a).left, 60, 1e-6);
  EXPECT_NEAR(BoundsOf(b).top, 60, 1e-6);
  Choose("editRedo");
  EXPECT_NEAR(BoundsOf(b).left, 200 + dx, 1e-6);
}

TEST_F(LayoutGesturesTest, APressWithoutMovingChangesNothing) {
  UID a = Item({60, 60, 160, 160});
  Click(On(a));
  int32 steps = session_->HistoryFor(Front())->UndoCount();
  Drag(On(a), On(a) + QPoint(1, 1));  // below the drag threshold
  EXPECT_NEAR(BoundsOf(a).left, 60, 1e-6);
  // An unchanged count also rules out a move by nothing, which the bounds alone wouldn't show.
  EXPECT_EQ(session_->HistoryFor(Front())->UndoCount(), steps);
}

TEST_F(LayoutGesturesTest, TheSpreadListShowsAnotherSpread) {
  RunScript("app.activeDocument.addSpread();");
  UID onSecond = Item({100, 100, 200, 200}, 1);
  EXPECT_EQ(Window().SpreadList()->count(), 3);  // two spreads and the master
  // Rows count from 0 like Spread(), so row 1 is the added spread that holds the item.
  Window().SpreadList()->setCurrentRow(1);
  EXPECT_EQ(Canvas().ShownSpread(), Spread(1));
  Click(On(onSecond));
  EXPECT_EQ(Selected(), List(Front(), {onSecond}));
}

}  // namespace
