// Linksets one can see: the pointer over a linkset's member lights up the
// outline of the outermost linkset, names it in a tip and in the status bar
// and lights up its panel row; the pointer over a panel row lights up that
// row's linkset on the layout; a nested linkset selected in the panel shows
// its own outline.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "app/studio/LayerVisibility.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/LinksetHover.h"
#include "app/studio/LinksetLookup.h"
#include "app/studio/PanelDock.h"
#include "app/studio/StudioTools.h"
#include "app/studio/StudioWindow.h"
#include "app/studio/ToolBar.h"
#include "host/layout/ILayerList.h"
#include "host/widgets/UIDNodeID.h"
#include "model/manager/ILinksetsManager.h"
#include "tests/studio/StudioFixture.h"

namespace {

class LinksetHoverTest : public StudioFixture {
 protected:
  void SetUp() override {
    StudioFixture::SetUp();
    // Linkset 2 holds Linkset 1 (a and b) and c; d is free.
    a_ = Item({100, 100, 200, 200});
    b_ = Item({260, 100, 360, 200});
    c_ = Item({100, 300, 360, 380});
    d_ = Item({600, 300, 700, 400});
    RunScript(
        "var s = app.activeDocument.spreads[0];"
        "app.select([s.items[0], s.items[1]]); app.createLinkset();"
        "app.select([s.items[0], s.items[2]]); app.createLinkset();"
        "app.panel.expand(app.activeDocument.linksets[0]);");
    Window().Refresh();
    outer_ = RootLinksetOf(a_);
    InterfacePtr<ILinksetsManager> manager(Front(), kDocumentRootUID, UseDefaultIID());
    inner_ = manager->GetParentLinkset(a_);
    ASSERT_NE(inner_, outer_);
    ASSERT_EQ(NameOf(outer_), "Linkset 2");
  }

  LinksetHover& Hover() { return Window().Tools().Hover(); }
  PanelDock& Panel() { return *Window().Panels().at(0); }
  QTreeWidgetItem* Row(UID uid) { return Panel().ItemOf(UIDNodeID::Create(uid)); }
  bool RowLit(UID uid) {
    QTreeWidgetItem* row = Row(uid);
    return row && row->background(0).style() != Qt::NoBrush;
  }
  // The pointer moving over a widget with no button down (sent straight to
  // the widget: a moved system pointer would arrive some time later).
  static void PointerOver(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }
  void MoveTo(QPoint at) { PointerOver(&Canvas(), at); }
  // The canvas as it shows now, and one of its pixels just outside the
  // members' bounds of `linkset` (where only the highlight paints).
  QImage Shot() { return Canvas().grab().toImage(); }
  QPoint BesideLeft(const PMRect& bounds) {
    QPointF corner = Canvas().ToWidget({bounds.left, (bounds.top + bounds.bottom) / 2});
    return (corner - QPointF(4, 0)).toPoint();
  }
  PMRect Bounds(UID linkset) {
    InterfacePtr<ILinksetsManager> manager(Front(), kDocumentRootUID, UseDefaultIID());
    return manager->GetLinksetBounds(linkset);
  }

  UID a_, b_, c_, d_, outer_, inner_;
};

TEST_F(LinksetHoverTest, AMemberUnderThePointerShowsItsOutermostLinkset) {
  QImage before = Shot();
  MoveTo(On(b_));
  EXPECT_EQ(Hover().HoveredLinkset(), outer_) << "the outermost linkset, not Linkset 1";
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "Linkset 2");
  EXPECT_EQ(Window().Tools().HoverStatus().text(), "Linkset 2");
  EXPECT_TRUE(RowLit(outer_));
  EXPECT_FALSE(RowLit(inner_));
  QPoint beside = BesideLeft(Bounds(outer_));
  EXPECT_NE(Shot().pixel(beside), before.pixel(beside)) << "the outline is lit";

  MoveTo(On(d_));  // a free item
  EXPECT_EQ(Hover().HoveredLinkset(), kInvalidUID);
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000)) << "the tip goes";
  EXPECT_EQ(Window().Tools().HoverStatus().text(), "");
  EXPECT_FALSE(RowLit(outer_));
  EXPECT_EQ(Shot().pixel(beside), before.pixel(beside));

  MoveTo(On(c_));
  EXPECT_EQ(Hover().HoveredLinkset(), outer_);
  Window().Refresh();  // the panel's rows are made again
  EXPECT_TRUE(RowLit(outer_)) << "the row stays lit";
  EXPECT_EQ(NameOf(outer_), "Linkset 2") << "lighting a row renames nothing";
  MoveTo(On(PMPoint{900, 700}));  // the empty page
  EXPECT_EQ(Hover().HoveredLinkset(), kInvalidUID);
}

TEST_F(LinksetHoverTest, ARowUnderThePointerShowsItsLinksetOnTheLayout) {
  QImage before = Shot();
  QTreeWidget& tree = *Panel().Tree();
  ASSERT_NE(Row(inner_), nullptr);
  PointerOver(tree.viewport(), tree.visualItemRect(Row(inner_)).center());
  EXPECT_EQ(Hover().HoveredRow(), inner_);
  QPoint beside = BesideLeft(Bounds(inner_));
  EXPECT_NE(Shot().pixel(beside), before.pixel(beside));

  ASSERT_NE(Row(a_), nullptr);
  PointerOver(tree.viewport(), tree.visualItemRect(Row(a_)).center());
  EXPECT_EQ(Hover().HoveredRow(), a_) << "a member's row lights up the member";
  MoveTo(On(PMPoint{900, 700}));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(tree.viewport(), &leave);
  EXPECT_EQ(Hover().HoveredRow(), kInvalidUID);
}

// A drawing tool draws over linksets without lighting them up (no tip, no
// outline, no name in the status bar); the Selection tool shows them again.
TEST_F(LinksetHoverTest, ADrawingToolLightsUpNoLinkset) {
  MoveTo(On(a_));
  ASSERT_EQ(Hover().HoveredLinkset(), outer_);
  Window().Tools().Tools().Choose(Tool::kRectangle);
  EXPECT_EQ(Hover().HoveredLinkset(), kInvalidUID) << "choosing the tool puts the light out";
  MoveTo(On(b_));
  EXPECT_EQ(Hover().HoveredLinkset(), kInvalidUID);
  EXPECT_EQ(Window().Tools().HoverStatus().text(), "");
  Window().Tools().Tools().Choose(Tool::kSelection);
  MoveTo(On(a_));
  EXPECT_EQ(Hover().HoveredLinkset(), outer_);
}

TEST_F(LinksetHoverTest, ASelectedNestedRowShowsItsOwnOutline) {
  // Linkset 1's right edge lies inside Linkset 2 (whose members reach further
  // down only): its outline shows there once its row is selected.
  PMRect inner = Bounds(inner_);
  QPoint onEdge = (Canvas().ToWidget({inner.right, (inner.top + inner.bottom) / 2}) - QPointF(3, 0)).toPoint();
  QImage before = Shot();
  Panel().Tree()->setCurrentItem(Row(inner_));
  ASSERT_EQ(Panel().Tree()->selectedItems().size(), 1);
  EXPECT_NE(Shot().pixel(onEdge), before.pixel(onEdge));
  Panel().Tree()->setCurrentItem(Row(outer_));
  EXPECT_EQ(Shot().pixel(onEdge), before.pixel(onEdge)) << "the outermost outline is the plug-in's";
}

// A nested linkset whose items are all gone (cut or deleted) has no bounds:
// its selected row draws nothing on the layout (not a mark at the
// pasteboard's origin).
TEST_F(LinksetHoverTest, ASelectedEmptyNestedRowDrawsNothing) {
  RunScript("var d = app.activeDocument, s = d.spreads[0]; d.deleteItems([s.items[0], s.items[1]]);");
  Window().Refresh();
  ASSERT_TRUE(LinksetLookup::ItemsOf(Front(), inner_).IsEmpty());
  ASSERT_NE(Row(inner_), nullptr);
  QImage before = Shot();
  Panel().Tree()->setCurrentItem(Row(inner_));
  ASSERT_EQ(Panel().Tree()->selectedItems().size(), 1);
  EXPECT_EQ(Shot(), before);
}

// Members on a hidden layer are not drawn by the hover, as the layout leaves
// them out: no frame of theirs, no light for their rows, and a linkset with
// none of its members drawn has no outline (nor has the layout's own). The
// outline of a linkset with members drawn is the one the layout strokes.
TEST_F(LinksetHoverTest, MembersOnAHiddenLayerAreNotLit) {
  RunScript(
      "var d = app.activeDocument, s = d.spreads[0]; d.addLayer('Hidden');"
      "d.moveItemsToLayer([s.items[0], s.items[1]], 'Hidden');");
  InterfacePtr<ILayerList> list(Front(), kDocumentRootUID, UseDefaultIID());
  LayerVisibility layers = Canvas().Layers();
  layers.SetShown(list->GetNthLayerUID(1), false);
  Canvas().ShowLayers(layers);
  Window().Refresh();
  const QImage before = Shot();
  QTreeWidget& tree = *Panel().Tree();
  for (UID row : {a_, b_, inner_}) {
    ASSERT_NE(Row(row), nullptr);
    PointerOver(tree.viewport(), tree.visualItemRect(Row(row)).center());
    EXPECT_EQ(Hover().HoveredRow(), row);
    EXPECT_EQ(Shot(), before) << "row " << row.Get() << " lights up nothing";
  }
  Panel().Tree()->setCurrentItem(Row(inner_));
  EXPECT_EQ(Shot(), before) << "the selected nested row has no outline";

  MoveTo(On(c_));
  ASSERT_EQ(Hover().HoveredLinkset(), outer_);
  const QImage lit = Shot();
  QPoint beside = BesideLeft(Bounds(outer_));
  EXPECT_NE(lit.pixel(beside), before.pixel(beside)) << "the outline of all its members";
  // Along b's left edge the lit layout is as it is a little inside b: no frame.
  const PMRect b = BoundsOf(b_);
  for (double y = b.top + 5; y < b.bottom - 5; y += 5) {
    QPoint inside = On(PMPoint{b.left + 8, y});
    for (int dx = -1; dx <= 1; ++dx)
      EXPECT_EQ(lit.pixel(On(PMPoint{b.left, y}) + QPoint(dx, 0)), lit.pixel(inside)) << "at y " << y;
  }
}

// The showcase document with the pointer over the picture: the picture's
// outermost linkset lights up. With LINKSETS_SCREENSHOT_DIR set, the window
// is saved there as studio-hover.png (the picture of the user documentation).
using ShowcaseTest = StudioFixture;

TEST_F(ShowcaseTest, ThePictureLightsUpItsOutermostLinkset) {
  std::ifstream script(LINKSETS_SOURCE_DIR "/examples/studio-showcase.js");
  ASSERT_TRUE(script) << "no showcase script";
  RunScript(std::string(std::istreambuf_iterator<char>(script), {}));
  RunScript("app.panel.expand(app.activeDocument.linksets[1]); app.select([]);");
  Window().Refresh();
  UID photo = Canvas().TopLevelItems()[1];
  QPoint at = On(photo);
  QMouseEvent move(QEvent::MouseMove, at, Canvas().mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&Canvas(), &move);
  EXPECT_EQ(NameOf(Window().Tools().Hover().HoveredLinkset()), "Linkset 2");
  EXPECT_EQ(Window().Tools().HoverStatus().text(), "Linkset 2");
  if (const char* folder = std::getenv("LINKSETS_SCREENSHOT_DIR")) {
    EXPECT_TRUE(Window().grab().save(QString(folder) + "/studio-hover.png"));
  }
}

}  // namespace
