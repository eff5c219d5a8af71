// Drawing on the layout with the tools of the tool bar: each tool, chosen by
// its one-letter shortcut, makes its kind of page item by a drag (Shift keeps
// squares, circles and 45-degree lines), on the active layer of the Layers
// list, as one undo step, and selects it.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <cmath>

#include "app/studio/InPlaceTextEditor.h"
#include "app/studio/LayersDock.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/ShapeTool.h"
#include "app/studio/StudioTools.h"
#include "app/studio/StudioWindow.h"
#include "app/studio/ToolBar.h"
#include "host/core/InterfacePtr.h"
#include "host/layout/IFrameType.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerList.h"
#include "host/layout/IPathGeometry.h"
#include "host/layout/ITextFrame.h"
#include "host/layout/TextModel.h"
#include "host/utils/IPathUtils.h"
#include "host/utils/UtilsBoss.h"
#include "tests/studio/StudioFixture.h"

namespace {

// Drives the tool bar, the canvas, the in-place text editor and the layers list with synthetic key
// and mouse events, then reads the outcome from the front document's own interfaces. A test picks
// a tool with Type, drags between pasteboard points that On turns into canvas positions, and looks
// at the item LastItem returns. The tool is chosen before the drag, and counts are read before it
// too, because the checks are on the difference it makes.
class DrawingToolsTest : public StudioFixture {
 protected:
  ToolBar& Tools() { return Window().Tools().Tools(); }
  // The shortcut as a user types it, with the layout in front.
  void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The window has to be active and the canvas focused, or the letter may not reach the tool's
    // shortcut. ASSERT_TRUE returns from this helper only, so after a failed activation the
    // calling test goes on with the tool it had.
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    Canvas().setFocus();
    QTest::keyClick(&Canvas(), key, modifiers);
  }
  // The page items on the shown spread.
  int32 ItemCount() { return Canvas().TopLevelItems().Length(); }
  // Counts on a new item being last in TopLevelItems; an empty spread gives kInvalidUID.
  UID LastItem() {
    UIDList items = Canvas().TopLevelItems();
    return items.IsEmpty() ? kInvalidUID : items[items.Length() - 1];
  }
  IPathUtils::ShapeKind ShapeOf(UID item) {
    InterfacePtr<IPathGeometry> path(Front(), item, UseDefaultIID());
    InterfacePtr<IPathUtils> utils(UtilsBoss::QueryUtils<IPathUtils>());
    return utils->ClassifyPath(path);
  }
  int32 FrameCode(UID item) {
    InterfacePtr<IFrameType> frame(Front(), item, UseDefaultIID());
    return frame ? frame->GetFrameTypeCode() : -1;
  }
  // The marker keeps a missing frame or text model apart from a frame whose text is empty.
  std::string TextOf(UID item) {
    InterfacePtr<ITextFrame> frame(Front(), item, UseDefaultIID());
    return frame && frame->GetTextModel() ? frame->GetTextModel()->UTF8() : std::string("(no text)");
  }
  UID LayerOf(UID item) {
    InterfacePtr<IPageItemLayer> layer(Front(), item, UseDefaultIID());
    return layer ? layer->GetLayerUID() : kInvalidUID;
  }
  // Index 0 is the bottom layer, the reverse of the list on screen: with two layers, Layer(1) is
  // the layer shown by list row 0.
  UID Layer(int32 index) {
    InterfacePtr<ILayerList> layers(Front(), kDocumentRootUID, UseDefaultIID());
    return layers->GetNthLayerUID(index);
  }
};

TEST_F(DrawingToolsTest, EachToolShowsItsShortcutInItsTip) {
  struct Case {
    Tool tool;
    const char* tip;
  };
  for (Case c : {Case{Tool::kSelection, "Selection (V)"}, Case{Tool::kRectangle, "Rectangle (M)"},
                 Case{Tool::kEllipse, "Ellipse (L)"}, Case{Tool::kLine, "Line (N)"},
                 Case{Tool::kPolygon, "Polygon (P)"}, Case{Tool::kTextFrame, "Text Frame (T)"},
                 Case{Tool::kGraphicFrame, "Graphic Frame (F)"}}) {
    QAction* action = Tools().ActionOf(c.tool);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->toolTip().toStdString(), c.tip);
    ASSERT_EQ(action->shortcut().count(), 1);
    Type(static_cast<Qt::Key>(action->shortcut()[0].key()));
    EXPECT_EQ(Tools().Current(), c.tool) << c.tip;
    EXPECT_TRUE(action->isChecked()) << c.tip;
  }
}

TEST_F(DrawingToolsTest, EachToolDrawsItsKindOfItem) {
  Tools().SidesBox()->setValue(5);
  struct Case {
    const char* name;
    Qt::Key key;
    PMPoint from, to;
    bool shift;
    IPathUtils::ShapeKind shape;
    int32 frame;
    PMRect bounds;  // kept exactly where a square, a circle or a regular polygon need not change them
  };
  // With Shift the longer side of the drag sets both sides, measured from the pressed corner. From
  // (100, 100) to (300, 160) is 200 by 60, so the square reaches (300, 300); from (300, 300) to
  // (250, 100) is 50 by 200, so it grows up and left to (100, 100).
  const Case cases[] = {
      {"rectangle", Qt::Key_M, {100, 100}, {300, 200}, false, IPathUtils::kRectangle, IFrameType::kNotAFrame,
       {100, 100, 300, 200}},
      {"square", Qt::Key_M, {100, 100}, {300, 160}, true, IPathUtils::kSquare, IFrameType::kNotAFrame,
       {100, 100, 300, 300}},
      {"square drawn up and left", Qt::Key_M, {300, 300}, {250, 100}, true, IPathUtils::kSquare,
       IFrameType::kNotAFrame, {100, 100, 300, 300}},
      {"oval", Qt::Key_L, {100, 400}, {400, 500}, false, IPathUtils::kOval, IFrameType::kNotAFrame,
       {100, 400, 400, 500}},
      {"circle", Qt::Key_L, {100, 400}, {400, 500}, true, IPathUtils::kCircle, IFrameType::kNotAFrame,
       {100, 400, 400, 700}},
      {"line", Qt::Key_N, {500, 100}, {700, 180}, false, IPathUtils::kLine, IFrameType::kNotAFrame,
       {500, 100, 700, 180}},
      {"graphic frame", Qt::Key_F, {600, 400}, {850, 600}, false, IPathUtils::kRectangle,
       IFrameType::kEmptyGraphicFrame, {600, 400, 850, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Type(c.key);
    // Read after the tool is chosen and afresh for each case, so that only the drag can account
    // for the one item and one step more.
    int32 before = ItemCount();
    int32 steps = session_->HistoryFor(Front())->UndoCount();
    QPoint from = On(c.from), to = On(c.to);
    Drag(from, to, c.shift ? Qt::ShiftModifier : Qt::NoModifier);
    ASSERT_EQ(ItemCount(), before + 1);
    UID item = LastItem();
    EXPECT_EQ(ShapeOf(item), c.shape);
    EXPECT_EQ(FrameCode(item), c.frame);
    EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), item))) << "the new item is selected";
    EXPECT_EQ(session_->HistoryFor(Front())->UndoCount(), steps + 1) << "one undo step";
    // The pointer lands on whole pixels: the bounds are within two pixels of the drag.
    PMRect bounds = BoundsOf(item);
    // The width of one canvas pixel in pasteboard units. Subtracting two mapped points cancels the
    // scroll position and leaves the scale: if a pixel covers 1.5 units, the tolerance below is 3.
    PMReal pixel = Canvas().ToPasteboard(QPointF(1, 0)).x - Canvas().ToPasteboard(QPointF(0, 0)).x;
    EXPECT_NEAR(bounds.left, c.bounds.left, 2 * pixel);
    EXPECT_NEAR(bounds.top, c.bounds.top, 2 * pixel);
    EXPECT_NEAR(bounds.right, c.bounds.right, 2 * pixel);
    EXPECT_NEAR(bounds.bottom, c.bounds.bottom, 2 * pixel);
  }

  Type(Qt::Key_P);
  Drag(On(PMPoint{900, 100}), On(PMPoint{1100, 300}));
  EXPECT_EQ(ShapeOf(LastItem()), IPathUtils::kRegularPolygon);
  InterfacePtr<IPathGeometry> polygon(Front(), LastItem(), UseDefaultIID());
  ASSERT_TRUE(polygon);
  EXPECT_EQ(polygon->GetPoints().size(), 5u) << "the sides of the tool bar's box";

  // A press without a drag makes nothing.
  int32 before = ItemCount();
  // The polygon tool is still the current one, so this click goes to a drawing tool and not to the
  // selection tool.
  Click(On(PMPoint{1000, 600}));
  EXPECT_EQ(ItemCount(), before);

  // One undo is enough to lose the polygon, which also shows that the click before it left no step
  // in the history.
  Choose("editUndo");
  EXPECT_EQ(ItemCount(), before - 1) << "undo takes the polygon away";
}

TEST_F(DrawingToolsTest, LinesRunTheWayTheyWereDrawnAndShiftKeeps45Degrees) {
  // One key press serves all three drags, as a tool stays current after it has drawn.
  Type(Qt::Key_N);
  Drag(On(PMPoint{100, 300}), On(PMPoint{300, 100}));  // up and to the right
  InterfacePtr<IPathGeometry> rising(Front(), LastItem(), UseDefaultIID());
  ASSERT_EQ(rising->GetPoints().size(), 2u);
  // y grows downwards, so the pressed point, at about y 300, has the larger value. The bounds
  // alone could not tell this line from one falling to the right.
  EXPECT_GT(rising->GetPoints()[0].y, rising->GetPoints()[1].y) << "from the bottom left to the top right";

  // 200 across and 30 down is about 9 degrees, nearer to 0 than to 45, so the height has to come
  // out as exactly 0.
  Drag(On(PMPoint{400, 100}), On(PMPoint{600, 130}), Qt::ShiftModifier);  // nearly flat
  PMRect flat = BoundsOf(LastItem());
  EXPECT_EQ(flat.Height(), 0) << "horizontal";
  EXPECT_GT(flat.Width(), 150);

  // 200 across and 180 down is about 42 degrees and snaps to 45; the test asks for equal sides but
  // not for how long they are.
  Drag(On(PMPoint{400, 300}), On(PMPoint{600, 480}), Qt::ShiftModifier);  // nearly diagonal
  PMRect diagonal = BoundsOf(LastItem());
  EXPECT_NEAR(diagonal.Width(), diagonal.Height(), 1e-6) << "45 degrees";
}

TEST_F(DrawingToolsTest, TheTextFrameToolTakesItsTextInPlace) {
  Type(Qt::Key_T);
  int32 before = ItemCount();
  int32 steps = session_->HistoryFor(Front())->UndoCount();
  Drag(On(PMPoint{100, 100}), On(PMPoint{400, 200}));
  InPlaceTextEditor& editor = Window().Tools().TextEditor();
  ASSERT_TRUE(editor.IsOpen());
  EXPECT_EQ(ItemCount(), before) << "the frame comes with its text";
  QTest::keyClicks(&editor, "Hello");
  // Shift+Return puts a line break in the text, while a plain Return closes the editor and makes
  // the frame.
  QTest::keyClick(&editor, Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(&editor, "world");
  QTest::keyClick(&editor, Qt::Key_Return);
  EXPECT_FALSE(editor.IsOpen());
  ASSERT_EQ(ItemCount(), before + 1);
  EXPECT_EQ(FrameCode(LastItem()), IFrameType::kTextFrame);
  EXPECT_EQ(TextOf(LastItem()), "Hello\nworld");
  EXPECT_EQ(session_->HistoryFor(Front())->UndoCount(), steps + 1);

  Drag(On(PMPoint{100, 300}), On(PMPoint{400, 400}));
  ASSERT_TRUE(editor.IsOpen());
  QTest::keyClicks(&editor, "never mind");
  QTest::keyClick(&editor, Qt::Key_Escape);
  EXPECT_FALSE(editor.IsOpen());
  EXPECT_EQ(ItemCount(), before + 1) << "Escape makes no frame";
}

// A click with the Text Frame tool, as a new user tries first, puts a frame
// where it was clicked and opens its editor; a double-click makes one frame.
TEST_F(DrawingToolsTest, AClickWithTheTextFrameToolMakesAFrameThere) {
  Type(Qt::Key_T);
  InPlaceTextEditor& editor = Window().Tools().TextEditor();
  for (bool twice : {false, true}) {
    SCOPED_TRACE(twice ? "double-click" : "click");
    int32 before = ItemCount();
    const PMPoint at{120, 300};
    // A double-click's first click opens the editor there; its second lands
    // on the editor.
    Click(On(at));
    const QPoint second = On(at) + QPoint(3, 3);  // a hand's jitter
    QWidget* under = Canvas().childAt(second);
    if (twice && under) QTest::mouseDClick(under, Qt::LeftButton, {}, under->mapFrom(&Canvas(), second));
    ASSERT_TRUE(editor.IsOpen());
    QTest::keyClicks(&editor, "Clicked");
    QTest::keyClick(&editor, Qt::Key_Return);
    ASSERT_EQ(ItemCount(), before + 1);
    EXPECT_EQ(FrameCode(LastItem()), IFrameType::kTextFrame);
    EXPECT_EQ(TextOf(LastItem()), "Clicked");
    PMRect bounds = BoundsOf(LastItem());
    EXPECT_NEAR(bounds.left, at.x, 1);
    EXPECT_NEAR(bounds.top, at.y, 1);
    EXPECT_DOUBLE_EQ(bounds.Width(), ShapeTool::kClickedFrameWidth);
  }
  Type(Qt::Key_M);
  int32 before = ItemCount();
  Click(On(PMPoint{300, 500}));
  EXPECT_EQ(ItemCount(), before) << "the other tools draw by dragging";
}

TEST_F(DrawingToolsTest, NewItemsGoOnTheActiveLayerOfTheLayersList) {
  LayersDock& layers = Window().Tools().Layers();
  QListWidget& list = *layers.List();
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list.item(0)->text(), "Layer 1");
  EXPECT_TRUE(list.item(0)->font().bold()) << "the active layer";

  QTest::mouseClick(layers.NewLayerButton(), Qt::LeftButton);
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.item(0)->text(), "Layer 2") << "the top layer first";
  EXPECT_TRUE(list.item(0)->font().bold()) << "a new layer becomes the active one";
  EXPECT_FALSE(list.item(1)->font().bold());
  EXPECT_NE(list.item(0)->icon().pixmap(14).toImage().pixel(7, 7), list.item(1)->icon().pixmap(14).toImage().pixel(7, 7))
      << "each layer shows its own colour";

  Type(Qt::Key_M);
  Drag(On(PMPoint{100, 100}), On(PMPoint{200, 200}));
  EXPECT_EQ(LayerOf(LastItem()), Layer(1));

  // Rows are hit through the viewport, whose coordinates visualItemRect uses. The click alone
  // makes the bottom layer active, and the rectangle tool stays chosen for the next drag.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
  EXPECT_TRUE(list.item(1)->font().bold());
  Drag(On(PMPoint{300, 100}), On(PMPoint{400, 200}));
  EXPECT_EQ(LayerOf(LastItem()), Layer(0));

  // Taken back in turn are the second rectangle, the first rectangle and the layer. Three are
  // enough, so making a layer active by clicking its row is not a step of its own.
  Choose("editUndo");
  Choose("editUndo");
  Choose("editUndo");  // the new layer
  ASSERT_EQ(list.count(), 1);
  EXPECT_TRUE(list.item(0)->font().bold());
}

// A double-click on a layer's row (one not active yet: the click that makes
// it active must not take its row away) edits the layer's name; the row's
// context menu moves the layout selection onto that layer. Each is one undo
// step; a name of spaces, or the other layer's, is refused and the old one
// shows again.
TEST_F(DrawingToolsTest, LayersAreRenamedAndTakeTheSelectionFromTheList) {
  LayersDock& layers = Window().Tools().Layers();
  QListWidget& list = *layers.List();
  UID item = Item({60, 60, 160, 160});
  QTest::mouseClick(layers.NewLayerButton(), Qt::LeftButton);
  ASSERT_EQ(list.count(), 2);
  ASSERT_EQ(LayerOf(item), Layer(0));

  auto rename = [&](int row, const QString& typed) {
    QPoint at = list.visualItemRect(list.item(row)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    auto* editor = list.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "no name editor";
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::qWait(50);  // the rename waits for the editor to close
  };
  rename(1, "Pictures");
  EXPECT_EQ(list.item(1)->text(), "Pictures");
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Rename Layer");
  rename(1, "   ");
  EXPECT_EQ(list.item(1)->text(), "Pictures");
  rename(1, list.item(0)->text());  // the other layer's name
  EXPECT_EQ(list.item(1)->text(), "Pictures");

  Click(On(item));
  bool enabled = false;
  WhenMenuShows([&](QMenu* menu) {
    for (QAction* action : menu->actions())
      if (action->objectName() == "layerMoveSelection") enabled = action->isEnabled();
    return QString("&Move Selection to Layer 2");
  });
  QPoint top = list.visualItemRect(list.item(0)).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, top, list.viewport()->mapToGlobal(top));
  QApplication::sendEvent(list.viewport(), &event);
  EXPECT_TRUE(enabled);
  EXPECT_EQ(LayerOf(item), Layer(1));
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Move to Layer");
  Choose("editUndo");
  EXPECT_EQ(LayerOf(item), Layer(0));
}

}  // namespace
