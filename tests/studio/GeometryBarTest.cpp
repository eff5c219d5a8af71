// The position and size fields as a user types into them: the selection's
// bounds from the shown spread's corner, a value typed moves or resizes the
// selection (one undo step, Return back to the layout so that Ctrl+Z undoes
// it), Escape leaves it, and a line's missing height can't be typed.
#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>

#include <cstdlib>

#include "app/studio/GeometryBar.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/StudioTools.h"
#include "app/studio/StudioWindow.h"
#include "host/core/InterfacePtr.h"
#include "host/layout/ISpread.h"
#include "tests/studio/StudioFixture.h"

namespace {

class GeometryBarTest : public StudioFixture {
 protected:
  QDoubleSpinBox& Field(GeometryBar::Field field) { return *Window().Tools().Geometry().FieldOf(field); }
  // Types `text` into the field as a user does: click, select all, type, then `end`.
  void TypeInto(GeometryBar::Field field, const QString& text, Qt::Key end = Qt::Key_Return) {
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    QDoubleSpinBox& box = Field(field);
    QTest::mouseClick(&box, Qt::LeftButton);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&box, text);
    QTest::keyClick(&box, end);
    QTest::qWait(20);  // Return gives the layout the focus once the field is done
  }
  PMPoint SpreadCorner(int32 index) {
    InterfacePtr<ISpread> spread(Front(), Spread(index), UseDefaultIID());
    PMRect bounds = spread->GetSpreadBounds();
    return {bounds.left, bounds.top};
  }
};

TEST_F(GeometryBarTest, TypedValuesMoveAndResizeTheSelection) {
  UID item = Item({60, 80, 160, 130});
  EXPECT_FALSE(Field(GeometryBar::kX).isEnabled());  // nothing selected
  Click(On(item));
  EXPECT_TRUE(Field(GeometryBar::kX).isEnabled());
  EXPECT_EQ(Field(GeometryBar::kX).value(), 60);
  EXPECT_EQ(Field(GeometryBar::kY).value(), 80);
  EXPECT_EQ(Field(GeometryBar::kW).value(), 100);
  EXPECT_EQ(Field(GeometryBar::kH).value(), 50);

  TypeInto(GeometryBar::kX, "72");
  EXPECT_EQ(BoundsOf(item), (PMRect{72, 80, 172, 130}));
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Move");
  EXPECT_TRUE(Canvas().hasFocus());
  QTest::keyClick(&Canvas(), Qt::Key_Z, Qt::ControlModifier);  // the document's undo, not the field's
  EXPECT_EQ(BoundsOf(item), (PMRect{60, 80, 160, 130}));
  EXPECT_EQ(Field(GeometryBar::kX).value(), 60);

  TypeInto(GeometryBar::kW, "150", Qt::Key_Tab);  // Tab ends it too, on to the next field
  EXPECT_EQ(BoundsOf(item), (PMRect{60, 80, 210, 130}));
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Resize");
  EXPECT_TRUE(Field(GeometryBar::kH).hasFocus());
  TypeInto(GeometryBar::kH, "20", Qt::Key_Escape);  // left as it was
  EXPECT_EQ(BoundsOf(item), (PMRect{60, 80, 210, 130}));
  EXPECT_EQ(Field(GeometryBar::kH).value(), 50);
  EXPECT_TRUE(Canvas().hasFocus());

  // A value the selection has already changes nothing.
  TypeInto(GeometryBar::kY, "80");
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Resize");
}

// On the second spread the fields and the pointer's position count from its
// corner, not from the pasteboard's; a horizontal line has no height to type.
TEST_F(GeometryBarTest, PositionsCountFromTheShownSpreadsCorner) {
  RunScript("app.activeDocument.addSpread();");
  const PMPoint corner = SpreadCorner(1);
  ASSERT_GT(corner.x, 0);
  UID line = Item({corner.x + 30, corner.y + 40, corner.x + 130, corner.y + 40}, 1, PageItemKind::kLine);
  Window().SpreadList()->setCurrentRow(1);
  ASSERT_EQ(Canvas().ShownSpread(), Spread(1));
  RunScript("app.select([app.activeDocument.spreads[1].items[0]]);");
  ASSERT_EQ(Selected(), UIDList(UIDRef(Front(), line)));
  EXPECT_EQ(Field(GeometryBar::kX).value(), 30);
  EXPECT_EQ(Field(GeometryBar::kY).value(), 40);
  EXPECT_EQ(Field(GeometryBar::kW).value(), 100);
  EXPECT_FALSE(Field(GeometryBar::kH).isEnabled());
  EXPECT_TRUE(Field(GeometryBar::kH).cleanText().isEmpty());

  TypeInto(GeometryBar::kY, "10");
  EXPECT_EQ(BoundsOf(line), (PMRect{corner.x + 30, corner.y + 10, corner.x + 130, corner.y + 10}));

  auto* pointer = Window().statusBar()->findChild<QLabel*>("statusPointer");
  QPoint at = On(PMPoint{corner.x + 100, corner.y + 200});
  QMouseEvent move(QEvent::MouseMove, at, Canvas().mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&Canvas(), &move);
  EXPECT_TRUE(pointer->text().startsWith("x: 10")) << pointer->text().toStdString();
}

// A value far off the spread (a slip: 50000 for 500) moves the selection
// there, one undo step as ever, and the view follows it, at the same zoom,
// so that it doesn't vanish from sight; undone, it is back.
TEST_F(GeometryBarTest, AFarValueBringsTheViewAlongToTheSelection) {
  UID item = Item({60, 80, 160, 130});
  Click(On(item));
  const double zoom = Canvas().View().Zoom();
  for (const char* far : {"-50000", "50000"}) {
    SCOPED_TRACE(far);
    TypeInto(GeometryBar::kX, far);
    EXPECT_EQ(BoundsOf(item).left, std::atof(far));
    EXPECT_TRUE(Canvas().rect().contains(On(item))) << On(item).x() << "," << On(item).y();
    EXPECT_EQ(Canvas().View().Zoom(), zoom);
    QTest::keyClick(&Canvas(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(BoundsOf(item), (PMRect{60, 80, 160, 130}));
  }
  TypeInto(GeometryBar::kW, "30000");
  EXPECT_EQ(BoundsOf(item).Width(), 30000);
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Resize");
}

}  // namespace
