// Dragging with the mouse through the host's drag-and-drop controller: tree
// rows of the Linksets panel onto its buttons, and layout items out of the
// canvas onto the panel's rows. The plug-in's accept test decides while the
// pointer moves (the cursor shows its answer); the drop's commands change the
// host's document.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <vector>

#include "app/studio/LayoutCanvas.h"
#include "app/studio/PanelDock.h"
#include "app/studio/StudioWindow.h"
#include "host/widgets/UIDNodeID.h"
#include "tests/studio/StudioFixture.h"

namespace {

class DragDropTest : public StudioFixture {
 protected:
  PanelDock& Dock() { return *Window().Panels().at(0); }
  QTreeWidget& Tree() { return *Dock().Tree(); }
  QWidget* Rows() { return Tree().viewport(); }
  QTreeWidgetItem* Row(UID uid) { return Dock().ItemOf(UIDNodeID::Create(uid)); }
  QToolButton* CreateButton() { return Dock().Buttons().at(0); }
  QToolButton* DeleteButton() { return Dock().Buttons().at(1); }
  int32 UndoSteps() { return session_->HistoryFor(Front())->UndoCount(); }

  QPoint RowCentre(UID uid) {
    QTreeWidgetItem* row = Row(uid);
    EXPECT_NE(row, nullptr) << "no row for uid " << uid.Get();
    return row ? Rows()->mapToGlobal(Tree().visualItemRect(row).center()) : QPoint();
  }
  static QPoint Centre(QWidget* widget) { return widget->mapToGlobal(widget->rect().center()); }
  void ClickRow(UID uid, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(Rows(), Qt::LeftButton, modifiers, Rows()->mapFromGlobal(RowCentre(uid)));
  }
  static Qt::CursorShape Cursor() {
    return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
  }

  // Presses the left button on `pressed` at global `from`, then moves over
  // each of `path` in turn the way Qt delivers moves while the button is
  // held (to the pressed widget); `over(i)` runs with the pointer on path[i].
  // Lets go over the last.
  template <class Over>
  void PointerDrag(QWidget* pressed, QPoint from, const std::vector<QPoint>& path, Over over) {
    QTest::mousePress(pressed, Qt::LeftButton, Qt::NoModifier, pressed->mapFromGlobal(from));
    for (std::size_t i = 0; i < path.size(); ++i) {
      QPoint start = i == 0 ? from : path[i - 1];
      constexpr int kSteps = 6;
      for (int step = 1; step <= kSteps; ++step) {
        QPoint at = start + (path[i] - start) * step / kSteps;
        QMouseEvent move(QEvent::MouseMove, QPointF(pressed->mapFromGlobal(at)), QPointF(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pressed, &move);
      }
      over(i);
    }
    QTest::mouseRelease(pressed, Qt::LeftButton, Qt::NoModifier, pressed->mapFromGlobal(path.back()));
  }
};

TEST_F(DragDropTest, RowsDraggedOntoTheUngroupButtonUngroupTheLinksetAndUnlinkTheMember) {
  UID a = Item({60, 60, 160, 160}), b = Item({200, 60, 300, 160});
  UID c = Item({60, 400, 160, 500}), d = Item({200, 400, 300, 500});
  RunScript(
      "var s = app.activeDocument.spreads[0];"
      "app.select([s.items[0], s.items[1]]); app.createLinkset();"
      "app.select([s.items[2], s.items[3]]); app.createLinkset();");
  UID first = RootLinksetOf(a), second = RootLinksetOf(c);
  ASSERT_NE(first, kInvalidUID);
  ASSERT_NE(second, kInvalidUID);
  Tree().expandItem(Row(second));
  ClickRow(first);
  ClickRow(c, Qt::ControlModifier);
  ASSERT_EQ(Tree().selectedItems().size(), 2);
  int32 steps = UndoSteps();

  PointerDrag(Rows(), RowCentre(first), {Centre(CreateButton()), Centre(DeleteButton())}, [&](std::size_t i) {
    if (i == 0) {  // only the Ungroup/Unlink button takes tree rows
      EXPECT_EQ(Cursor(), Qt::ForbiddenCursor);
      EXPECT_FALSE(CreateButton()->isDown());
    } else {
      EXPECT_EQ(Cursor(), Qt::PointingHandCursor);
      EXPECT_TRUE(DeleteButton()->isDown()) << "the button under an accepted drag lights up";
    }
    EXPECT_EQ(LinksetCount(), 2) << "nothing changes before the drop";
  });

  EXPECT_EQ(RootLinksetOf(a), kInvalidUID);  // the linkset is ungrouped
  EXPECT_EQ(RootLinksetOf(b), kInvalidUID);
  EXPECT_EQ(RootLinksetOf(c), kInvalidUID);  // the member is unlinked
  EXPECT_EQ(RootLinksetOf(d), second);
  EXPECT_EQ(LinksetCount(), 1);
  EXPECT_EQ(UndoSteps(), steps + 2);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(DeleteButton()->isDown());
  EXPECT_EQ(Row(first), nullptr);

  Choose("editUndo");
  EXPECT_EQ(RootLinksetOf(c), second);
  Choose("editUndo");
  EXPECT_EQ(RootLinksetOf(a), first);
}

TEST_F(DragDropTest, ALayoutItemDraggedOntoALinksetRowIsLinkedIntoIt) {
  UID a = Item({60, 60, 160, 160}), b = Item({200, 60, 300, 160}), c = Item({60, 400, 160, 500});
  RunScript(
      "var s = app.activeDocument.spreads[0];"
      "app.select([s.items[0], s.items[1]]); app.createLinkset();");
  UID linkset = RootLinksetOf(a);
  ASSERT_NE(linkset, kInvalidUID);
  ASSERT_EQ(RootLinksetOf(c), kInvalidUID);
  PMRect before = BoundsOf(c);
  int32 steps = UndoSteps();

  PointerDrag(&Canvas(), Canvas().mapToGlobal(On(c)), {RowCentre(Spread(0)), RowCentre(linkset)}, [&](std::size_t i) {
    // Page items go only onto a linkset of their spread.
    EXPECT_EQ(Cursor(), i == 0 ? Qt::ForbiddenCursor : Qt::DragMoveCursor);
  });

  EXPECT_EQ(RootLinksetOf(c), linkset);
  EXPECT_EQ(RootLinksetOf(b), linkset);
  EXPECT_NEAR(BoundsOf(c).left, before.left, 1e-6) << "an item dragged onto the panel is not moved";
  EXPECT_NEAR(BoundsOf(c).top, before.top, 1e-6);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Move Linkset Item");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  Choose("editUndo");
  EXPECT_EQ(RootLinksetOf(c), kInvalidUID);
  EXPECT_EQ(RootLinksetOf(a), linkset);
}

// A linkset selected on the layout takes in another one dropped on its row:
// the selection grows to the whole of it, so a drag moves all of it.
TEST_F(DragDropTest, ARowDroppedIntoTheSelectedLinksetWidensTheSelection) {
  UID a = Item({60, 60, 160, 160}), b = Item({200, 60, 300, 160});
  UID c = Item({60, 400, 160, 500}), d = Item({200, 400, 300, 500});
  RunScript(
      "var s = app.activeDocument.spreads[0];"
      "app.select([s.items[0], s.items[1]]); app.createLinkset();"
      "app.select([s.items[2], s.items[3]]); app.createLinkset(); app.select([]);");
  UID first = RootLinksetOf(a), second = RootLinksetOf(c);
  Click(On(a));
  ASSERT_EQ(Selected().Length(), 2);
  PointerDrag(Rows(), RowCentre(second), {RowCentre(first)}, [](std::size_t) {});
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  ASSERT_EQ(RootLinksetOf(c), first);
  UIDList selected = Selected();
  EXPECT_TRUE(selected.Contains(a) && selected.Contains(b) && selected.Contains(c) && selected.Contains(d));
  PMRect before = BoundsOf(d);
  Drag(On(a), On(a) + QPoint(20, 0));
  EXPECT_GT(BoundsOf(d).left, before.left) << "the drag left the new part behind";
}

}  // namespace
