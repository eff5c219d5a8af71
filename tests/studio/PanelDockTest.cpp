// The Linksets panel docked beside the layout: the Qt tree shows the host
// tree's rows, selecting rows selects nodes in the host's tree, expanding
// and collapsing rows opens and closes host nodes, the buttons press the
// host's buttons, and the Window-menu entry shows and hides the panel.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "app/studio/LayoutCanvas.h"
#include "app/studio/PanelDock.h"
#include "app/studio/StudioWindow.h"
#include "host/core/InterfacePtr.h"
#include "host/layout/IHierarchy.h"
#include "host/session/Session.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/ITreeViewMgr.h"
#include "host/widgets/TreeViewRendering.h"
#include "host/widgets/UIDNodeID.h"
#include "model/data/ILinksetsGroupListData.h"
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
  // `spreads` spreads, each with a linkset of a square and a circle inside a
  // linkset with another square, and every row closed.
  void NestedLinksetsOnClosedRows(int spreads) {
    ASSERT_NO_FATAL_FAILURE(RunScript(
        "var doc = app.activeDocument; while (doc.spreads.length < " + std::to_string(spreads) +
        ") doc.addSpread();"
        "doc.spreads.forEach(function (s) {"
        "  var a = s.addItem({type: 'rectangle', bounds: [20, 40, 70, 90]});"
        "  var b = s.addItem({type: 'oval', bounds: [90, 40, 140, 90]});"
        "  var c = s.addItem({type: 'rectangle', bounds: [160, 40, 210, 90]});"
        "  app.select([a, b]); app.createLinkset();"
        "  app.select([a, c]); app.createLinkset();"
        "});"
        "app.select([]);"));
    // Every row closed, the inner ones first (the creates opened them).
    std::function<void(QTreeWidgetItem*)> close = [&](QTreeWidgetItem* item) {
      for (int i = 0; i < item->childCount(); ++i) close(item->child(i));
      Tree().collapseItem(item);
    };
    for (int i = 0; i < Tree().topLevelItemCount(); ++i) close(Tree().topLevelItem(i));
    Window().Refresh();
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

// The host opens the path to a linkset it made: far down the panel, the
// panel scrolls there, the new linkset's row and its members in sight. Rows
// the user opens leave the panel where it is.
TEST_F(PanelDockTest, ALinksetMadeFarDownThePanelIsScrolledIntoSight) {
  RunScript("app.newDocument({spreads: 80});");
  Window().Refresh();
  const int last = 79;
  Window().SpreadList()->setCurrentRow(last);
  UID a = Item({60, 60, 180, 140}, last), b = Item({200, 60, 320, 140}, last);
  auto inSight = [&](UID uid) {
    QTreeWidgetItem* row = Row(uid);
    return row && Tree().viewport()->rect().contains(Tree().visualItemRect(row));
  };
  ASSERT_FALSE(inSight(Spread(last))) << "the panel shows every spread's row";
  Click(On(a));
  Click(On(b), Qt::ShiftModifier);
  QTest::mouseClick(CreateButton(), Qt::LeftButton);
  UID linkset = RootLinksetOf(a);
  ASSERT_NE(linkset, kInvalidUID);
  EXPECT_TRUE(inSight(linkset));
  EXPECT_TRUE(inSight(a) && inSight(b));

  // The user closes the spread's row, scrolls to the top and opens it again
  // (its linkset's row opens with it): the panel stays at the top.
  Tree().collapseItem(Row(Spread(last)));
  QApplication::processEvents();
  Tree().verticalScrollBar()->setValue(0);
  Tree().expandItem(Row(Spread(last)));
  QApplication::processEvents();
  ASSERT_TRUE(Row(linkset) && Row(linkset)->isExpanded());
  EXPECT_EQ(Tree().verticalScrollBar()->value(), 0);
}

// Rows that come or go above the rows in sight (a change on another spread
// than the one the user reads in the panel) leave the view on the rows it
// showed.
TEST_F(PanelDockTest, RowsChangingAboveTheViewLeaveItOnItsRows) {
  RunScript(
      "var doc = app.newDocument({spreads: 2});"
      "for (var s = 0; s < 2; ++s) {"
      "  for (var i = 0; i < 40; ++i) {"
      "    var x = (i % 10) * 50, y = Math.floor(i / 10) * 50;"
      "    var a = doc.spreads[s].addItem({type: 'rectangle', bounds: [x, y, x + 20, y + 20]});"
      "    var b = doc.spreads[s].addItem({type: 'oval', bounds: [x + 22, y, x + 42, y + 20]});"
      "    app.select([a, b]); app.createLinkset();"
      "  }"
      "  app.panel.expand(doc.spreads[s]);"
      "}"
      "app.select([]);"
      "for (var l = 0; l < doc.linksets.length; ++l) app.panel.expand(doc.linksets[l]);");
  Window().Refresh();
  QTreeWidgetItem* second = Row(Spread(1));
  ASSERT_NE(second, nullptr);
  ASSERT_GT(second->childCount(), 5);
  const NodeID top = Dock().NodeOf(second->child(5));
  Tree().scrollToItem(second->child(5), QAbstractItemView::PositionAtTop);
  ASSERT_EQ(Dock().NodeOf(Tree().itemAt(QPoint(1, 1))), top);
  // Rows of the first spread go (a linkset's members deleted), then come again (undone).
  RunScript("var d = app.activeDocument; d.deleteItems([d.spreads[0].items[0], d.spreads[0].items[1]]);");
  Window().Refresh();
  EXPECT_EQ(Dock().NodeOf(Tree().itemAt(QPoint(1, 1))), top);
  Choose("editUndo");
  EXPECT_EQ(Dock().NodeOf(Tree().itemAt(QPoint(1, 1))), top);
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

// "*" on a row opens everything below it, nested linksets too (Qt alone
// would open only the rows it has: one level), and leaves the other rows.
TEST_F(PanelDockTest, TheAsteriskKeyOpensEverythingBelowTheCurrentRow) {
  ASSERT_NO_FATAL_FAILURE(NestedLinksetsOnClosedRows(2));
  ASSERT_EQ(Shown(), "Spread 1\nSpread 2\n");
  Tree().setCurrentItem(Tree().topLevelItem(1));
  QTest::keyClick(&Tree(), Qt::Key_Asterisk);
  Window().Refresh();
  EXPECT_EQ(Shown(), "Spread 1\nSpread 2\n  Linkset 4\n    <square>\n    Linkset 3\n      <square>\n      <circle>\n");
}

// With several rows selected, "*" opens everything below each of them at
// once (a nested selected row adds nothing more): every spread's row
// selected, the whole tree opens with one key.
TEST_F(PanelDockTest, TheAsteriskKeyOpensEverythingBelowEachSelectedRow) {
  ASSERT_NO_FATAL_FAILURE(NestedLinksetsOnClosedRows(3));
  ASSERT_EQ(Shown(), "Spread 1\nSpread 2\nSpread 3\n");
  ClickRow(Spread(0));
  ClickRow(Spread(2), Qt::ShiftModifier);
  ASSERT_EQ(Tree().selectedItems().size(), 3);
  QTest::keyClick(&Tree(), Qt::Key_Asterisk);
  Window().Refresh();
  std::string open;
  for (int spread = 1; spread <= 3; ++spread) {
    const int outer = 2 * spread, inner = 2 * spread - 1;
    open += "Spread " + std::to_string(spread) + "\n  Linkset " + std::to_string(outer) + "\n    <square>\n    Linkset " +
            std::to_string(inner) + "\n      <square>\n      <circle>\n";
  }
  EXPECT_EQ(Shown(), open);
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

// The host's rows and the Qt tree's items, one a line: depth, label,
// expander (+ closed, - open), selected (*), and the node the dock answers
// for the item (NodeOf) or the host row's node.
class PanelRowsInStepTest : public PanelDockTest {
 protected:
  IControlView* HostTree() { return Dock().TreeView(); }
  static std::string Line(int depth, const std::string& label, bool expander, bool open, bool selected,
                          const NodeID& node) {
    const UIDNodeID* uid = UIDNodeID::From(node);
    return std::string(static_cast<std::size_t>(depth) * 2, ' ') + (expander ? (open ? "- " : "+ ") : "  ") +
           label + (selected ? " *" : "") + " #" + std::to_string(uid ? uid->GetUID().Get() : 0) + "\n";
  }
  std::string HostRows() {
    IControlView* tree = HostTree();
    InterfacePtr<ITreeViewMgr> rows(tree, UseDefaultIID());
    InterfacePtr<ITreeViewController> selection(tree, UseDefaultIID());
    std::string text;
    for (int32 row = 0; rows && row < rows->GetRowCount(); ++row) {
      TreeNodeView view = TreeViewRendering::DescribeNode(tree, rows->GetRowNode(row));
      text += Line(rows->GetRowLevel(row), view.label, view.expanderShown, rows->IsNodeExpanded(view.node),
                   selection->IsSelected(view.node), rows->GetRowNode(row));
    }
    return text;
  }
  std::string QtRows() {
    std::string text;
    std::function<void(QTreeWidgetItem*, int)> add = [&](QTreeWidgetItem* item, int depth) {
      text += Line(depth, item->text(0).toStdString(),
                   item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator, item->isExpanded(),
                   item->isSelected(), Dock().NodeOf(item));
      EXPECT_EQ(Dock().ItemOf(Dock().NodeOf(item)), item);
      for (int i = 0; i < item->childCount(); ++i) add(item->child(i), depth + 1);
    };
    for (int i = 0; i < Tree().topLevelItemCount(); ++i) add(Tree().topLevelItem(i), 0);
    return text;
  }
  void ExpectInStep(const char* after) {
    QApplication::processEvents();
    EXPECT_EQ(QtRows(), HostRows()) << "after " << after;
  }
};

// The dock keeps the Qt items of the rows that stayed and makes only the
// others anew: through changes at the start, in the middle and at the end
// of a fully open tree, and nested rows opened and closed, the items show
// the host's rows, each with its node.
TEST_F(PanelRowsInStepTest, TheItemsFollowTheHostsRowsThroughEveryChange) {
  ASSERT_NO_FATAL_FAILURE(RunScript(
      "var doc = app.activeDocument; doc.addSpread(); doc.addSpread();"
      "doc.spreads.forEach(function (s, n) {"
      "  var items = [];"
      "  for (var i = 0; i < 6; ++i) {"
      "    var made = {type: i % 2 ? 'oval' : 'textFrame', bounds: [20 + 60 * i, 40, 70 + 60 * i, 90]};"
      "    if (i % 2 === 0) made.text = 'T' + n + i;"
      "    items.push(s.addItem(made));"
      "  }"
      "  app.select(items.slice(0, 2)); app.createLinkset();"
      "  app.select(items.slice(2, 4)); app.createLinkset();"
      "  app.select([items[0], items[2]]); app.createLinkset();"
      "});"
      "app.select([]);"));
  std::vector<UID> nodes;
  for (int32 s = 0; s < 3; ++s) nodes.push_back(Spread(s));
  InterfacePtr<ILinksetsGroupListData> linksets(Front(), kDocumentRootUID, UseDefaultIID());
  for (int32 i = linksets->GetCount() - 1; i >= 0; --i) nodes.push_back(linksets->GetLinksetRef(i).GetUID());
  Dock().OpenNodes(nodes);
  ExpectInStep("opening every node");

  auto spreadItems = [&](int32 spread) {
    InterfacePtr<IHierarchy> node(Front(), Spread(spread), UseDefaultIID());
    std::vector<UID> items;
    for (int32 i = 0; i < node->GetChildCount(); ++i) items.push_back(node->GetChildUID(i));
    return items;
  };
  auto showSpread = [&](int32 spread) {
    Window().SpreadList()->setCurrentRow(spread);
    QApplication::processEvents();
  };
  // A linkset made in the middle spread, its undo and redo.
  showSpread(1);
  std::vector<UID> middle = spreadItems(1);
  Click(On(middle[4]));
  Click(On(middle[5]), Qt::ShiftModifier);
  CreateButton()->click();
  ExpectInStep("a linkset made on the middle spread");
  Choose("editUndo");
  ExpectInStep("its undo");
  Choose("editRedo");
  ExpectInStep("its redo");
  // A first member unlinked and linked again by the undo: its row comes
  // back before its sibling's.
  ClickRow(middle[0]);
  DeleteButton()->click();
  ExpectInStep("a first member unlinked");
  Choose("editUndo");
  ExpectInStep("the unlink undone");
  // Rows at the start and the end change: the first spread's linked text
  // frame edited away, the last spread's nested linkset unlinked.
  showSpread(0);
  Click(On(spreadItems(0)[0]));
  QTest::keyClick(&Canvas(), Qt::Key_Delete);
  ExpectInStep("a member deleted on the first spread");
  showSpread(2);
  Click(On(spreadItems(2)[0]));
  ClickRow(RootLinksetOf(spreadItems(2)[0]));
  DeleteButton()->click();
  ExpectInStep("the last spread's outer linkset ungrouped");
  // Nested rows closed and opened, a row selected in the middle.
  Tree().collapseItem(Row(Spread(1)));
  ExpectInStep("the middle spread's row closed");
  Tree().expandItem(Row(Spread(1)));
  ExpectInStep("the middle spread's row opened");
  ClickRow(RootLinksetOf(middle[4]));
  ExpectInStep("a middle row selected");
  Choose("editUndo");
  Choose("editUndo");
  ExpectInStep("two undos");
}

}  // namespace
