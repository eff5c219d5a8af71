// The layout's view: zooming (the menu's keys, Ctrl+wheel around the
// pointer, fitting), scrolling (the wheel, the scroll bars, the space bar
// held to pan), and a view that changes only when the user asks, so items
// can be dragged out onto the pasteboard and across it onto the next spread.
#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "app/studio/LayoutCanvas.h"
#include "app/studio/LayoutPane.h"
#include "app/studio/StudioWindow.h"
#include "host/core/InterfacePtr.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ISpread.h"
#include "tests/studio/StudioFixture.h"

namespace {

class LayoutViewTest : public StudioFixture {
 protected:
  PMRect SpreadBounds(int32 index) {
    InterfacePtr<ISpread> spread(Front(), Spread(index), UseDefaultIID());
    return spread->GetSpreadBounds();
  }
  // The shown spread's rectangle on the canvas, in pixels.
  QRectF OnScreen(const PMRect& bounds) {
    return QRectF(Canvas().ToWidget({bounds.left, bounds.top}), Canvas().ToWidget({bounds.right, bounds.bottom}));
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    Canvas().setFocus();
    QTest::keyClick(&Canvas(), static_cast<Qt::Key>(key), modifiers);
  }
  void Wheel(QPoint at, int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWheelEvent wheel(at, Canvas().mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Canvas(), &wheel);
  }
  LayoutPane& Pane() { return *static_cast<LayoutPane*>(Window().centralWidget()); }
  UID ParentOf(UID item) {
    InterfacePtr<IHierarchy> node(Front(), item, UseDefaultIID());
    return node ? node->GetParentUID() : kInvalidUID;
  }
};

TEST_F(LayoutViewTest, TheSpreadsSizeOnScreenDoublesAt200Percent) {
  Key(Qt::Key_1);  // Actual Size
  EXPECT_DOUBLE_EQ(Canvas().View().Zoom(), 1);
  double actual = OnScreen(SpreadBounds(0)).width();
  EXPECT_NEAR(actual, SpreadBounds(0).Width() * Canvas().logicalDpiX() / 72.0, 0.5);
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Equal);  // 125%, 150%, 200%
  EXPECT_DOUBLE_EQ(Canvas().View().Zoom(), 2);
  EXPECT_NEAR(OnScreen(SpreadBounds(0)).width(), 2 * actual, 1e-6);
  EXPECT_NEAR(OnScreen(SpreadBounds(0)).height(), 2 * SpreadBounds(0).Height() * Canvas().logicalDpiY() / 72.0, 1);
  Key(Qt::Key_Minus);
  EXPECT_DOUBLE_EQ(Canvas().View().Zoom(), 1.5);
}

TEST_F(LayoutViewTest, FitShowsTheWholeSpread) {
  Key(Qt::Key_1);
  for (int i = 0; i < 4; ++i) Key(Qt::Key_Equal);
  ASSERT_FALSE(QRectF(Canvas().rect()).contains(OnScreen(SpreadBounds(0))));
  Key(Qt::Key_0);  // Fit Spread
  QRectF spread = OnScreen(SpreadBounds(0));
  EXPECT_TRUE(QRectF(Canvas().rect()).contains(spread));
  // Fitted: one side fills the canvas but for the margin.
  double slack = std::min(Canvas().width() - spread.width(), Canvas().height() - spread.height());
  EXPECT_NEAR(slack, 24, 1);
  // A fitted view fits again when the window grows.
  Window().resize(Window().width() + 200, Window().height() + 100);
  QApplication::processEvents();
  EXPECT_TRUE(QRectF(Canvas().rect()).contains(OnScreen(SpreadBounds(0))));
  EXPECT_NEAR(std::min(Canvas().width() - OnScreen(SpreadBounds(0)).width(),
                       Canvas().height() - OnScreen(SpreadBounds(0)).height()),
              24, 1);
}

// The command line's --zoom: the selection's middle comes to the canvas's
// middle (the spread's without a selection).
TEST_F(LayoutViewTest, ZoomingOnTheSelectionCentresIt) {
  UID item = Item({900, 500, 1000, 600});
  Canvas().Select(UIDList(UIDRef(Front(), item)), false);
  Canvas().ZoomOnSelection(2);
  EXPECT_DOUBLE_EQ(Canvas().View().Zoom(), 2);
  QPointF centre = QRectF(Canvas().rect()).center();
  EXPECT_NEAR(Canvas().ToWidget({950, 550}).x(), centre.x(), 1);
  EXPECT_NEAR(Canvas().ToWidget({950, 550}).y(), centre.y(), 1);
  Canvas().Select(UIDList(Front()), false);
  Canvas().ZoomOnSelection(0.5);
  PMRect spread = SpreadBounds(0);
  QPointF middle = Canvas().ToWidget({(spread.left + spread.right) / 2, (spread.top + spread.bottom) / 2});
  EXPECT_NEAR(middle.x(), centre.x(), 1);
  EXPECT_NEAR(middle.y(), centre.y(), 1);
}

// Ctrl+= and Ctrl+- keep the selection in view: its middle stays where it is
// on the canvas, or, out of view, comes to the canvas's middle. Without a
// selection they zoom around the canvas's middle.
TEST_F(LayoutViewTest, TheZoomKeysZoomAroundTheSelection) {
  PMRect spread = SpreadBounds(0);
  UID item = Item({spread.right - 120, spread.bottom - 100, spread.right - 40, spread.bottom - 30});
  PMPoint middle{spread.right - 80, spread.bottom - 65};
  Click(On(item));
  ASSERT_EQ(Selected().Length(), 1);
  QRectF canvas(Canvas().rect());
  QPointF at = Canvas().ToWidget(middle);
  ASSERT_TRUE(canvas.contains(at));
  for (int i = 0; i < 5; ++i) {
    double zoom = Canvas().View().Zoom();
    Key(Qt::Key_Equal);
    ASSERT_GT(Canvas().View().Zoom(), zoom);
    EXPECT_NEAR(Canvas().ToWidget(middle).x(), at.x(), 1) << "step " << i;
    EXPECT_NEAR(Canvas().ToWidget(middle).y(), at.y(), 1) << "step " << i;
  }
  Key(Qt::Key_Minus);
  EXPECT_NEAR(Canvas().ToWidget(middle).x(), at.x(), 1);
  EXPECT_NEAR(Canvas().ToWidget(middle).y(), at.y(), 1);

  // Scrolled away from the selection: the next step brings it to the middle.
  Canvas().ScrollTo({spread.left, spread.top});
  ASSERT_FALSE(canvas.contains(Canvas().ToWidget(middle)));
  Key(Qt::Key_Minus);
  EXPECT_NEAR(Canvas().ToWidget(middle).x(), canvas.center().x(), 1);
  EXPECT_NEAR(Canvas().ToWidget(middle).y(), canvas.center().y(), 1);

  // Nothing selected: around the canvas's middle.
  Key(Qt::Key_Escape, Qt::NoModifier);
  ASSERT_TRUE(Selected().IsEmpty());
  Canvas().ScrollTo({spread.left, spread.top});
  PMPoint centre = Canvas().ToPasteboard(canvas.center());
  Key(Qt::Key_Equal);
  EXPECT_NEAR(Canvas().ToWidget(centre).x(), canvas.center().x(), 1);
  EXPECT_NEAR(Canvas().ToWidget(centre).y(), canvas.center().y(), 1);
}

TEST_F(LayoutViewTest, CtrlWheelZoomsAroundThePointer) {
  QPoint at(Canvas().width() / 3, Canvas().height() / 3);
  PMPoint under = Canvas().ToPasteboard(at);
  double zoom = Canvas().View().Zoom();
  Wheel(at, 2, Qt::ControlModifier);
  EXPECT_NEAR(Canvas().View().Zoom(), zoom * 1.25 * 1.25, 1e-9);
  EXPECT_NEAR(Canvas().ToWidget(under).x(), at.x(), 1e-6);
  EXPECT_NEAR(Canvas().ToWidget(under).y(), at.y(), 1e-6);
}

TEST_F(LayoutViewTest, TheWheelScrollBarsAndSpaceBarScroll) {
  Key(Qt::Key_1);
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Equal);  // 200%: the spread is larger than the canvas
  PMPoint start = Canvas().View().TopLeft();
  double scale = Canvas().View().Scale();
  QPoint middle = Canvas().rect().center();

  Wheel(middle, -1);  // down one notch
  EXPECT_NEAR(Canvas().View().TopLeft().y, start.y + 60 / scale, 1e-6);
  EXPECT_NEAR(Canvas().View().TopLeft().x, start.x, 1e-6);
  Wheel(middle, -1, Qt::ShiftModifier);  // sideways
  EXPECT_NEAR(Canvas().View().TopLeft().x, start.x + 60 / scale, 1e-6);
  EXPECT_EQ(Pane().VerticalBar()->value(), std::lround(Canvas().View().TopLeft().y * scale));

  Pane().HorizontalBar()->setValue(Pane().HorizontalBar()->value() - 100);
  EXPECT_NEAR(Canvas().View().TopLeft().x, start.x + (60 - 100) / scale, 1.0 / scale);
  PMPoint before = Canvas().View().TopLeft();

  // Space held: dragging pans (the pasteboard follows the pointer), moving nothing.
  UID item = Item({100, 100, 200, 200});
  int32 steps = session_->HistoryFor(Front())->UndoCount();
  QTest::keyPress(&Canvas(), Qt::Key_Space);
  Drag(On(item), On(item) + QPoint(-50, -30));
  QTest::keyRelease(&Canvas(), Qt::Key_Space);
  EXPECT_NEAR(Canvas().View().TopLeft().x, before.x + 50 / scale, 1e-6);
  EXPECT_NEAR(Canvas().View().TopLeft().y, before.y + 30 / scale, 1e-6);
  EXPECT_EQ(BoundsOf(item), (PMRect{100, 100, 200, 200}));
  EXPECT_EQ(session_->HistoryFor(Front())->UndoCount(), steps);
}

TEST_F(LayoutViewTest, TheViewStaysWhenItemsGoPastThePageEdge) {
  UID item = Item({100, 100, 200, 200});
  PMPoint topLeft = Canvas().View().TopLeft();
  double zoom = Canvas().View().Zoom();
  // Onto the pasteboard above the spread.
  Click(On(item));
  Drag(On(item), On(PMPoint{150, -60}));
  EXPECT_LT(BoundsOf(item).top, 0);
  EXPECT_EQ(ParentOf(item), Spread(0));
  EXPECT_EQ(Canvas().View().Zoom(), zoom);
  EXPECT_EQ(Canvas().View().TopLeft(), topLeft);
  Choose("editUndo");
  EXPECT_EQ(Canvas().View().TopLeft(), topLeft);
}

TEST_F(LayoutViewTest, ItemsGoAcrossThePasteboardOntoTheNextSpread) {
  RunScript("app.activeDocument.addSpread();");
  UID item = Item({1000, 100, 1100, 200});
  for (int i = 0; i < 4; ++i) Key(Qt::Key_Minus);
  PMRect next = SpreadBounds(1);
  ASSERT_TRUE(QRectF(Canvas().rect()).contains(Canvas().ToWidget({next.left + 100, 150})))
      << "zoomed out, the next spread shows beside this one";
  Click(On(item));
  QPoint from = On(item), to = On(PMPoint{next.left + 100, 150});
  double dx = Canvas().ToPasteboard(to).x - Canvas().ToPasteboard(from).x;
  Drag(from, to);
  EXPECT_EQ(ParentOf(item), Spread(1));
  EXPECT_NEAR(BoundsOf(item).left, 1000 + dx, 1e-6);
}

TEST_F(LayoutViewTest, DraggingPastTheCanvasEdgeScrollsTheView) {
  Key(Qt::Key_1);
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Equal);
  UID item = Item({300, 300, 400, 400});
  Canvas().ScrollTo({250, 250});
  PMPoint topLeft = Canvas().View().TopLeft();
  Click(On(item));
  QPoint from = On(item);
  Drag(from, QPoint(from.x(), Canvas().height() + 8));  // onto the scroll bar below
  EXPECT_GT(Canvas().View().TopLeft().y, topLeft.y);
  EXPECT_EQ(Canvas().View().TopLeft().x, topLeft.x);
  EXPECT_GT(BoundsOf(item).top, 300 + (Canvas().height() - from.y()) / Canvas().View().Scale());
}

// Copies pasted or duplicated where the view doesn't reach come into view
// (the zoom stays): the user sees what the paste made.
TEST_F(LayoutViewTest, CopiesMadeOutOfViewComeIntoView) {
  for (const char* action : {"editPaste", "editDuplicate"}) {
    SCOPED_TRACE(action);
    UID item = Item({600, 500, 700, 560});
    Canvas().Select(UIDList(UIDRef(Front(), item)), false);
    if (std::string(action) == "editPaste") Choose("editCopy");
    Key(Qt::Key_1);  // 100%
    Canvas().ScrollTo({-200, -200});  // the spread's top left corner, far from the item
    ASSERT_FALSE(QRectF(Canvas().rect()).intersects(OnScreen(BoundsOf(item))));
    Choose(action);
    UIDList copies = Selected();
    ASSERT_EQ(copies.Length(), 1);
    EXPECT_NE(copies[0], item);
    EXPECT_TRUE(QRectF(Canvas().rect()).contains(OnScreen(BoundsOf(copies[0])).center())) << "the copy is out of view";
    EXPECT_DOUBLE_EQ(Canvas().View().Zoom(), 1);
  }
}

}  // namespace
