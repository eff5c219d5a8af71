// The Linksets panel docked beside the layout: the Qt tree shows the host
// tree's rows, selecting rows selects nodes in the host's tree, expanding
// and collapsing rows opens and closes host nodes, the buttons press the
// host's buttons, and the Window-menu entry shows and hides the panel.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "app/studio/LayoutCanvas.h"
#include "app/studio/PanelDock.h"
#include "app/studio/StudioWindow.h"
#include "host/widgets/UIDNodeID.h"
#include "tests/studio/StudioFixture.h"

namespace {

class PanelDockTest : public StudioFixture {
 protected:
  PanelDock& Dock() { return *Window().Panels().at(0); }
  QTreeWidget& Tree() { return *Dock().Tree(); }
  QTreeWidgetItem* Row(UID uid) { return Dock().ItemOf(UIDNodeID::Create(uid)); }
  void ClickRow(UID uid, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTreeWidgetItem* row = Row(uid);
    ASSERT_NE(row, nullptr);
    Tree().scrollToItem(row);
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, modifiers, Tree().visualItemRect(row).center());
  }
  // The tree's labels as shown, two spaces per level.
  std::string Shown() {
    std::string text;
    std::function<void(QTreeWidgetItem*, int)> add = [&](QTreeWidgetItem* item, int depth) {
      text += std::string(static_cast<std::size_t>(depth) * 2, ' ') + item->text(0).toStdString() + "\n";
      if (item->isExpanded())
        for (int i = 0; i < item->childCount(); ++i) add(item->child(i), depth + 1);
    };
    for (int i = 0; i < Tree().topLevelItemCount(); ++i) add(Tree().topLevelItem(i), 0);
    return text;
  }
  QToolButton* CreateButton() { return Dock().Buttons().at(0); }
  QToolButton* DeleteButton() { return Dock().Buttons().at(1); }
};

TEST_F(PanelDockTest, ThePanelIsDockedWithTheHostsTree) {
  ASSERT_EQ(Window().Panels().size(), 1u);
  EXPECT_TRUE(Dock().isVisible());
  EXPECT_TRUE(Dock().IsPanelShown());
  EXPECT_EQ(Window().dockWidgetArea(&Dock()), Qt::RightDockWidgetArea);
  EXPECT_EQ(Dock().windowTitle(), "Linksets");
  EXPECT_EQ(Shown(), "Spread 1\n");
  ASSERT_EQ(Dock().Buttons().size(), 2u);
  EXPECT_EQ(CreateButton()->toolTip(), "Create New Linkset");
  EXPECT_EQ(DeleteButton()->toolTip(), "Ungroup Selected Linksets / Unlink Selected Objects");
  EXPECT_TRUE(Tree().topLevelItem(0)->font(0).bold());  // the spread's font
}

TEST_F(PanelDockTest, TheCreateButtonMakesALinksetOfTheLayoutSelection) {
  UID a = Item({60, 60, 180, 140}, 0, PageItemKind::kOval), b = Item({200, 60, 320, 140});
  Click(On(a));
  Click(On(b), Qt::ShiftModifier);
  ASSERT_TRUE(CreateButton()->isEnabled());
  QTest::mouseClick(CreateButton(), Qt::LeftButton);

  UID linkset = RootLinksetOf(a);
  ASSERT_NE(linkset, kInvalidUID);
  EXPECT_EQ(RootLinksetOf(b), linkset);
  EXPECT_EQ(NameOf(linkset), "Linkset 1");
  EXPECT_EQ(Shown(), "Spread 1\n  Linkset 1\n    <oval>\n    <rectangle>\n");
}

TEST_F(PanelDockTest, SelectingRowsSelectsHostNodesAndTheDeleteButtonUngroups) {
  UID a = Item({60, 60, 160, 160}), b = Item({200, 60, 300, 160});
  Item({60, 400, 160, 500});
  RunScript(
      "var s = app.activeDocument.spreads[0];"
      "app.select([s.items[0], s.items[1]]); app.createLinkset();");
  UID linkset = RootLinksetOf(a);
  ASSERT_NE(linkset, kInvalidUID);
  ClickRow(linkset);
  EXPECT_EQ(Tree().selectedItems().size(), 1);
  ASSERT_TRUE(DeleteButton()->isEnabled());
  QTest::mouseClick(DeleteButton(), Qt::LeftButton);
  EXPECT_EQ(LinksetCount(), 0);
  EXPECT_EQ(RootLinksetOf(b), kInvalidUID);
  EXPECT_EQ(Shown(), "Spread 1\n");

  Choose("editUndo");
  EXPECT_EQ(LinksetCount(), 1);
  EXPECT_EQ(RootLinksetOf(b), linkset);
}

// With the layout or the panel focused alike, a click on one of two selected
// rows selects it alone in the host's tree and opens no name editor.
TEST_F(PanelDockTest, AClickOnOneOfSeveralSelectedRowsSelectsItAlone) {
  UID a = Item({60, 60, 160, 160}), b = Item({200, 60, 300, 160});
  RunScript(
      "var s = app.activeDocument.spreads[0];"
      "app.select([s.items[0]]); app.createLinkset(); app.select([s.items[1]]); app.createLinkset();");
  UID first = RootLinksetOf(a), second = RootLinksetOf(b);
  for (bool panelFocused : {true, false}) {
    SCOPED_TRACE(panelFocused ? "panel focused" : "layout focused");
    ClickRow(first);
    ClickRow(second, Qt::ControlModifier);
    ASSERT_EQ(Tree().selectedItems().size(), 2);
    if (!panelFocused) Canvas().setFocus();
    ClickRow(second);
    QTest::qWait(QApplication::doubleClickInterval() + 100);  // a rename would start by now
    EXPECT_EQ(Tree().findChild<QLineEdit*>(), nullptr);
    Window().Refresh();  // the host's selection
    ASSERT_EQ(Tree().selectedItems().size(), 1);
    EXPECT_EQ(Tree().selectedItems()[0], Row(second));
  }
}

TEST_F(PanelDockTest, CollapsingARowClosesTheHostNode) {
  Item({60, 60, 180, 140});
  Item({200, 60, 320, 140});
  RunScript(
      "var s = app.activeDocument.spreads[0];"
      "app.select([s.items[0], s.items[1]]); app.createLinkset();");
  ASSERT_EQ(Shown(), "Spread 1\n  Linkset 1\n    <rectangle>\n    <rectangle>\n");
  Tree().collapseItem(Row(RootLinksetOf(Selected()[0])));
  EXPECT_EQ(Shown(), "Spread 1\n  Linkset 1\n");
  Window().Refresh();  // read from the host again: still closed
  EXPECT_EQ(Shown(), "Spread 1\n  Linkset 1\n");
  Tree().expandItem(Row(RootLinksetOf(Selected()[0])));
  Window().Refresh();
  EXPECT_EQ(Shown(), "Spread 1\n  Linkset 1\n    <rectangle>\n    <rectangle>\n");
}

TEST_F(PanelDockTest, TheWindowMenuEntryHidesAndShowsThePanel) {
  QAction* entry = nullptr;
  for (QAction* action : Window().findChildren<QAction*>())
    if (action->objectName().startsWith("windowPanel-")) entry = action;
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), "&Linksets");
  entry->trigger();  // checked -> unchecked: hide
  EXPECT_FALSE(Dock().IsPanelShown());
  EXPECT_FALSE(Dock().isVisible());
  entry->trigger();
  EXPECT_TRUE(Dock().IsPanelShown());
  EXPECT_TRUE(Dock().isVisible());
  EXPECT_EQ(Shown(), "Spread 1\n");
}

// Each open document keeps its open rows: a switch to another document and
// back, through the Window menu's choice of front document, and hiding and
// showing the panel show them again.
TEST_F(PanelDockTest, EachDocumentKeepsItsOpenRowsAcrossASwitch) {
  UID a = Item({60, 60, 160, 160});
  RunScript("var s = app.activeDocument.spreads[0]; app.select([s.items[0]]); app.createLinkset();");
  UID linkset = RootLinksetOf(a);
  ASSERT_NE(linkset, kInvalidUID);
  Window().Refresh();
  ASSERT_NE(Row(linkset), nullptr);
  Row(linkset)->setExpanded(true);
  const std::string open = Shown();
  ASSERT_EQ(open, "Spread 1\n  Linkset 1\n    <square>\n");

  IDataBase* first = Front();
  RunScript("app.newDocument();");
  Window().Refresh();
  EXPECT_EQ(Shown(), "Spread 1\n");
  session_->SetFrontDocument(first);
  Window().Refresh();
  EXPECT_EQ(Shown(), open);

  // Hiding and showing the panel (the Window-menu entry) keeps them too.
  RunScript("app.panel.hide(); app.panel.show();");
  Window().Refresh();
  EXPECT_EQ(Shown(), open);
}

}  // namespace
