// The host's menus in the windows: the layout's context menu (after the Edit
// menu's entries for the selection) and the panel's menu list the plug-in's
// entries with their enabled states, and choosing one performs it; the tree's right-click opens the tree-node context menu the
// plug-in asks for; double-click and inline rename go to the host's handlers.
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "app/studio/LayoutCanvas.h"
#include "app/studio/PanelDock.h"
#include "app/studio/StudioWindow.h"
#include "host/core/InterfacePtr.h"
#include "host/layout/IHierarchy.h"
#include "host/widgets/UIDNodeID.h"
#include "tests/studio/StudioFixture.h"

namespace {

class ContextMenuTest : public StudioFixture {
 protected:
  PanelDock& Dock() { return *Window().Panels().at(0); }
  QTreeWidget& Tree() { return *Dock().Tree(); }
  QTreeWidgetItem* Row(UID uid) { return Dock().ItemOf(UIDNodeID::Create(uid)); }
  QPoint RowAt(UID uid) { return Tree().visualItemRect(Row(uid)).center(); }
  // "Text on" / "Text off" per entry, "-" for a separator.
  static QStringList Entries(QMenu* menu) {
    QStringList lines;
    for (QAction* action : menu->actions())
      lines << (action->isSeparator() ? QString("-") : action->text() + (action->isEnabled() ? " on" : " off"));
    return lines;
  }
  void RightClickCanvas(QPoint at) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Canvas().mapToGlobal(at));
    QApplication::sendEvent(&Canvas(), &event);
  }
  void RightClickRow(UID uid) {
    QPoint at = RowAt(uid);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Tree().viewport()->mapToGlobal(at));
    QApplication::sendEvent(Tree().viewport(), &event);
  }
  // The first page item of spread `index`.
  UID AddedItemOf(int index) {
    InterfacePtr<IHierarchy> spread(Front(), Spread(index), UseDefaultIID());
    return spread && spread->GetChildCount() > 0 ? spread->GetChildUID(0) : kInvalidUID;
  }
  void MakeLinkset() {
    RunScript(
        "var s = app.activeDocument.spreads[0];"
        "app.select([s.items[0], s.items[1]]); app.createLinkset();");
  }
};

TEST_F(ContextMenuTest, CreateNewLinksetFromTheLayoutsContextMenu) {
  UID a = Item({60, 60, 180, 140}), b = Item({200, 60, 320, 140});
  Click(On(a));
  Click(On(b), Qt::ShiftModifier);
  QStringList shown;  // the two items are every item of the spread: none of them can go further up or down
  WhenMenuShows([&](QMenu* menu) {
    shown = Entries(menu);
    return QString("Create New Linkset");
  });
  RightClickCanvas(On(b));
  EXPECT_EQ(shown, (QStringList{"Cu&t on", "&Copy on", "&Paste off", "Dup&licate on", "&Delete on",
                                "Bring to &Front off", "Send to Bac&k off", "-", "Create New Linkset on",
                                "Link to Linkset off", "Unlink Objects off", "Ungroup off"}));
  UID linkset = RootLinksetOf(a);
  ASSERT_NE(linkset, kInvalidUID);
  EXPECT_EQ(RootLinksetOf(b), linkset);
  EXPECT_EQ(NameOf(linkset), "Linkset 1");
  EXPECT_TRUE(Window().Action("editUndo")->text().startsWith("&Undo "));

  Choose("editUndo");
  EXPECT_EQ(LinksetCount(), 0);
}

// The layout's context menu begins with the Edit menu's entries for the
// selection: Cut from it is the Edit menu's Cut (one step), with the host's
// menu closed first; Paste from it then pastes.
TEST_F(ContextMenuTest, TheLayoutsContextMenuCutsAndPastes) {
  UID a = Item({60, 60, 180, 140}), b = Item({200, 60, 320, 140});
  MakeLinkset();
  int32 steps = session_->HistoryFor(Front())->UndoCount();
  WhenMenuShows([](QMenu*) { return QString("Cu&t"); });
  RightClickCanvas(On(a));  // selects a, with b, its linkset partner
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  EXPECT_EQ(session_->Menus().OpenContextMenu(), nullptr);
  EXPECT_FALSE(Front()->IsValidUID(a) || Front()->IsValidUID(b));
  EXPECT_EQ(session_->HistoryFor(Front())->UndoCount(), steps + 1);
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Cut");

  QStringList shown;
  WhenMenuShows([&](QMenu* menu) {
    shown = Entries(menu);
    return QString("&Paste");
  });
  RightClickCanvas(On(PMPoint{400, 400}));  // nothing there
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  ASSERT_GE(shown.size(), 5);
  EXPECT_EQ(shown.mid(0, 5), (QStringList{"Cu&t off", "&Copy off", "&Paste on", "Dup&licate off", "&Delete off"}));
  UIDList pasted = Selected();
  ASSERT_EQ(pasted.Length(), 2);
  EXPECT_NE(RootLinksetOf(pasted[0]), kInvalidUID);
  EXPECT_EQ(RootLinksetOf(pasted[0]), RootLinksetOf(pasted[1]));
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Paste");
}

TEST_F(ContextMenuTest, ClosingTheMenuChoosesNothing) {
  UID a = Item({60, 60, 180, 140});
  Item({200, 60, 320, 140});
  Click(On(a));
  WhenMenuShows([](QMenu*) { return QString(); });
  RightClickCanvas(On(a));
  EXPECT_EQ(LinksetCount(), 0);
  EXPECT_EQ(session_->Menus().OpenContextMenu(), nullptr);
}

TEST_F(ContextMenuTest, ThePanelMenuUngroupsAllLinksets) {
  Item({60, 60, 180, 140});
  Item({200, 60, 320, 140});
  MakeLinkset();
  QStringList shown;
  WhenMenuShows([&](QMenu* menu) {
    shown = Entries(menu);
    return QString("Ungroup All Linksets");
  });
  auto* menuButton = Dock().findChild<QToolButton*>("panelMenuButton");
  ASSERT_NE(menuButton, nullptr);
  ASSERT_TRUE(menuButton->isVisible());
  QTest::mouseClick(menuButton, Qt::LeftButton);
  ASSERT_EQ(shown.size(), 5);
  EXPECT_TRUE(shown[0].startsWith("Create New Linkset"));
  EXPECT_EQ(shown[4], "Ungroup All Linksets on");
  EXPECT_EQ(LinksetCount(), 0);
}

TEST_F(ContextMenuTest, RightClickOnAMemberRowOffersUnlinkObjects) {
  UID a = Item({60, 60, 180, 140});
  Item({200, 60, 320, 140});
  UID c = Item({60, 400, 180, 480});
  RunScript(
      "var s = app.activeDocument.spreads[0];"
      "app.select([s.items[0], s.items[1], s.items[2]]); app.createLinkset();");
  ASSERT_NE(RootLinksetOf(c), kInvalidUID);
  QStringList shown;
  WhenMenuShows([&](QMenu* menu) {
    shown = Entries(menu);
    return QString("Unlink Objects");
  });
  RightClickRow(a);
  EXPECT_EQ(shown, QStringList{"Unlink Objects on"});
  EXPECT_EQ(RootLinksetOf(a), kInvalidUID);
}

TEST_F(ContextMenuTest, RenamingARowCommitsThroughTheHostsInlineEdit) {
  UID a = Item({60, 60, 180, 140});
  Item({200, 60, 320, 140});
  MakeLinkset();
  UID linkset = RootLinksetOf(a);
  QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, RowAt(linkset));  // editing starts on a selected row
  EXPECT_FALSE(Row(a)->flags() & Qt::ItemIsEditable);                        // an item's name is not editable
  ASSERT_TRUE(Row(linkset)->flags() & Qt::ItemIsEditable);
  ASSERT_EQ(Tree().currentItem(), Row(linkset));
  QTest::keyClick(&Tree(), Qt::Key_F2);
  auto* editor = Tree().viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setText("Story");
  static QStringList warnings;  // the view's complaints while the edit ends
  warnings.clear();
  QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg) warnings << text;
  });
  QTest::keyClick(editor, Qt::Key_Enter);
  QApplication::processEvents();
  QApplication::processEvents();
  qInstallMessageHandler(previous);
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
  EXPECT_EQ(NameOf(linkset), "Story");
  ASSERT_NE(Row(linkset), nullptr);
  EXPECT_EQ(Row(linkset)->text(0), "Story");
}

TEST_F(ContextMenuTest, DoubleClickingALinksetRowSelectsItsItemsOnTheLayout) {
  UID a = Item({60, 60, 180, 140}), b = Item({200, 60, 320, 140});
  UID c = Item({60, 400, 180, 480});
  MakeLinkset();
  Click(On(c));
  UID linkset = RootLinksetOf(a);
  QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, RowAt(linkset));
  QTest::mouseDClick(Tree().viewport(), Qt::LeftButton, {}, RowAt(linkset));
  UIDList selected = Selected();
  EXPECT_TRUE(selected.Contains(a) && selected.Contains(b));
  EXPECT_FALSE(selected.Contains(c));
}

// The layout shows one spread: a double-click on a row whose items lie on
// another spread shows that spread with them selected; on the shown spread
// (or on a spread row, which selects nothing) the layout stays where it is.
TEST_F(ContextMenuTest, DoubleClickingARowOfAnotherSpreadShowsThatSpread) {
  RunScript(
      "var doc = app.activeDocument; doc.addSpread(); doc.addSpread();"
      "for (var s = 0; s < 3; ++s) {"
      "  var items = [doc.spreads[s].addItem({type: 'rectangle', bounds: [60, 60, 160, 160]}),"
      "               doc.spreads[s].addItem({type: 'oval', bounds: [200, 60, 300, 160]})];"
      "  app.select(items); app.createLinkset(); app.panel.expand(doc.spreads[s]);"
      "}"
      "app.select([]);");
  Window().Refresh();
  struct Case {
    int shown, row;  // spread indexes
    bool linksetRow;
    int expected;
  } cases[] = {{0, 2, true, 2}, {2, 1, true, 1}, {1, 1, true, 1}, {2, 0, false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("row of spread " + std::to_string(c.row) + " with spread " + std::to_string(c.shown) + " shown");
    Window().SpreadList()->setCurrentRow(c.shown);
    ASSERT_EQ(Canvas().ShownSpread(), Spread(c.shown));
    const UID node = c.linksetRow ? RootLinksetOf(AddedItemOf(c.row)) : Spread(c.row);
    Tree().scrollToItem(Row(node));
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, RowAt(node));
    QTest::mouseDClick(Tree().viewport(), Qt::LeftButton, {}, RowAt(node));
    EXPECT_EQ(Canvas().ShownSpread(), Spread(c.expected));
    EXPECT_EQ(Window().SpreadList()->currentRow(), c.expected);
    EXPECT_EQ(Selected().Length(), c.linksetRow ? 2 : 0);
    if (c.linksetRow) {
      EXPECT_TRUE(Selected().Contains(AddedItemOf(c.row)));
    }
    Click(On(PMPoint{-30, -30}));  // nothing selected
  }
}

// Link to Linkset takes the layout's items into the linkset selected in the
// panel; the layout selection becomes the whole linkset.
TEST_F(ContextMenuTest, LinkToLinksetSelectsTheWholeLinkset) {
  UID a = Item({60, 60, 180, 140}), b = Item({200, 60, 320, 140});
  UID c = Item({60, 400, 180, 480});
  MakeLinkset();
  UID linkset = RootLinksetOf(a);
  QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, RowAt(linkset));
  Click(On(c));
  ASSERT_EQ(Selected(), UIDList(UIDRef(Front(), c)));
  WhenMenuShows([](QMenu*) { return QString("Link to Linkset"); });
  RightClickCanvas(On(c));
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  ASSERT_EQ(RootLinksetOf(c), linkset);
  UIDList selected = Selected();
  EXPECT_TRUE(selected.Contains(a) && selected.Contains(b) && selected.Contains(c));
}

}  // namespace
