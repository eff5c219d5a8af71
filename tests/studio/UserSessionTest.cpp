// A new user's first session, from an empty document to a layout with nested
// linksets, as a person works: tools chosen on the tool bar, keys typed to
// whatever has the focus, rows of the panel clicked and dragged. With
// LINKSETS_SCREENSHOT_DIR set, the window is saved there after each step
// (session-NN-STEP.png), to look at.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <cstdlib>

#include "app/studio/InPlaceTextEditor.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/PanelDock.h"
#include "app/studio/ResizeHandles.h"
#include "app/studio/StudioTools.h"
#include "app/studio/StudioWindow.h"
#include "app/studio/ToolBar.h"
#include "host/widgets/UIDNodeID.h"
#include "tests/studio/StudioFixture.h"

namespace {

class UserSessionTest : public StudioFixture {
 protected:
  void Shot(const char* step) {
    QApplication::processEvents();
    const char* folder = std::getenv("LINKSETS_SCREENSHOT_DIR");
    if (!folder) return;
    Window().grab().save(QString("%1/session-%2-%3.png").arg(folder).arg(++shots_, 2, 10, QChar('0')).arg(step));
  }
  // A key as typed: to the widget with the focus.
  void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "nothing has the focus";
    QTest::keyClick(focus, key, modifiers);
    QApplication::processEvents();
  }
  void TypeText(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "nothing has the focus";
    QTest::keyClicks(focus, text);
  }
  void ClickTool(Tool tool) {
    ToolBar& bar = Window().Tools().Tools();
    QWidget* button = bar.widgetForAction(bar.ActionOf(tool));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }
  PanelDock& Dock() { return *Window().Panels().at(0); }
  QTreeWidget& Tree() { return *Dock().Tree(); }
  QPoint RowAt(UID uid) {
    QTreeWidgetItem* row = Dock().ItemOf(UIDNodeID::Create(uid));
    EXPECT_NE(row, nullptr);
    return row ? Tree().visualItemRect(row).center() : QPoint();
  }
  UIDList Items() { return Canvas().TopLevelItems(); }
  UID Last() { return Items()[Items().Length() - 1]; }
  void Draw(Tool tool, PMRect box) {
    ClickTool(tool);
    Drag(On(PMPoint{box.left, box.top}), On(PMPoint{box.right, box.bottom}));
  }
  void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  int shots_ = 0;
};

TEST_F(UserSessionTest, FromAnEmptyDocumentToNestedLinksets) {
  QStringList warnings;
  static QStringList* sink = &warnings;
  QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg) sink->append(text);
  });
  Shot("empty");

  // Every tool, chosen on the tool bar, draws its item.
  Draw(Tool::kRectangle, {80, 80, 260, 200});
  UID rect = Last();
  Draw(Tool::kEllipse, {300, 80, 420, 200});
  UID oval = Last();
  Draw(Tool::kPolygon, {80, 260, 200, 380});
  UID polygon = Last();
  Draw(Tool::kLine, {240, 260, 420, 380});
  EXPECT_EQ(Items().Length(), 4) << "the line";
  Draw(Tool::kGraphicFrame, {80, 420, 260, 560});
  UID picture = Last();
  ClickTool(Tool::kTextFrame);
  Drag(On(PMPoint{300, 420}), On(PMPoint{520, 480}));
  TypeText("Caption");
  Type(Qt::Key_Return);
  UID caption = Last();
  EXPECT_EQ(Items().Length(), 6);
  Shot("drawn");

  // Back to the Selection tool by its key; two items selected, a linkset
  // made from the panel's Create button.
  ClickTool(Tool::kSelection);
  Click(On(picture));
  Click(On(caption), Qt::ShiftModifier);
  ASSERT_EQ(Selected().Length(), 2);
  Dock().Buttons().at(0)->click();
  Settle();
  UID inner = RootLinksetOf(picture);
  ASSERT_NE(inner, kInvalidUID);
  EXPECT_EQ(RootLinksetOf(caption), inner);
  Shot("linkset");

  // The linkset and the rectangle make an outer linkset.
  Click(On(picture));
  Click(On(rect), Qt::ShiftModifier);
  Dock().Buttons().at(0)->click();
  Settle();
  UID outer = RootLinksetOf(picture);
  EXPECT_NE(outer, inner);
  EXPECT_EQ(RootLinksetOf(rect), outer);
  Shot("nested");

  // Clicking a member selects the outer linkset; a drag moves it as one.
  Click(On(caption));
  EXPECT_EQ(Selected().Length(), 3);
  PMRect rectBefore = BoundsOf(rect);
  Drag(On(caption), On(caption) + QPoint(40, 20));
  EXPECT_GT(BoundsOf(rect).left, rectBefore.left);
  Shot("moved");

  // Nudging with the keys, then undo and redo from the keyboard.
  Canvas().setFocus();
  PMRect before = BoundsOf(rect);
  Type(Qt::Key_Right);
  EXPECT_EQ(BoundsOf(rect).left, before.left + 1);
  Type(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(BoundsOf(rect), before);
  Type(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(BoundsOf(rect).left, before.left + 1);

  // Resize by the corner handle.
  ResizeHandles& handles = Window().Tools().Handles();
  QPoint corner = handles.HandleCentre(4).toPoint();
  Drag(corner, corner + QPoint(30, 30));
  EXPECT_GT(BoundsOf(rect).right, before.right + 1);
  Shot("resized");

  // Edit the caption's text in place.
  QTest::mouseDClick(&Canvas(), Qt::LeftButton, {}, On(caption));
  auto* editor = Window().findChild<InPlaceTextEditor*>();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->isVisible());
  TypeText("New caption");
  Shot("editing");
  Type(Qt::Key_Return);
  Shot("edited");

  // Duplicate, then Copy and Paste with the keys.
  Click(On(oval));
  int32 count = Items().Length();
  Type(Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(Items().Length(), count + 1);
  Type(Qt::Key_C, Qt::ControlModifier);
  Type(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Items().Length(), count + 2);
  Shot("copies");
  // Alt-drag copies the outer linkset.
  Click(On(polygon));
  count = Items().Length();
  Drag(On(polygon), On(polygon) + QPoint(0, 120), Qt::AltModifier);
  EXPECT_EQ(Items().Length(), count + 1);
  Shot("alt-drag");

  // In the panel: select the rectangle's row, Delete unlinks it.
  QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, RowAt(rect));
  Type(Qt::Key_Delete);
  Settle();
  EXPECT_EQ(RootLinksetOf(rect), kInvalidUID);
  Shot("unlinked");

  // Zoom in, scroll, fit.
  Canvas().setFocus();
  Type(Qt::Key_Equal, Qt::ControlModifier);
  Type(Qt::Key_Equal, Qt::ControlModifier);
  Shot("zoomed");
  Type(Qt::Key_0, Qt::ControlModifier);
  Shot("fitted");

  // Undo everything, then redo everything.
  int guard = 0;
  while (Window().Action("editUndo")->isEnabled() && ++guard < 100) Choose("editUndo");
  Settle();
  EXPECT_EQ(Items().Length(), 0);
  Shot("all-undone");
  guard = 0;
  while (Window().Action("editRedo")->isEnabled() && ++guard < 100) Choose("editRedo");
  Settle();
  Shot("all-redone");

  // Save, close, open again.
  ASSERT_TRUE(Window().SaveDocumentAs(QString::fromStdString(TempPath("session"))));
  std::vector<uchar> saved = Content(Front());
  ASSERT_TRUE(Window().CloseDocument());
  ASSERT_TRUE(Window().OpenDocument(QString::fromStdString(TempPath("session.linksets"))));
  EXPECT_EQ(Content(Front()), saved);
  Shot("reopened");

  qInstallMessageHandler(previous);
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

}  // namespace
