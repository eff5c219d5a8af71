// Adding, duplicating and deleting spreads as a user does: from the Spread
// menu of the menu bar and from the Spreads list's context menu. Each entry is
// one undo step named in Edit > Undo; the Spreads list, the layout and the
// Linksets panel follow at once, and the layout shows the new spread.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include <functional>

#include "app/studio/LayoutCanvas.h"
#include "app/studio/PanelDock.h"
#include "app/studio/StudioWindow.h"
#include "host/core/InterfacePtr.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ISpread.h"
#include "host/layout/ISpreadList.h"
#include "tests/studio/StudioFixture.h"

namespace {

class SpreadMenuTest : public StudioFixture {
 protected:
  void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  // Opens the Spread menu with a click on the menu bar and clicks the entry.
  void FromSpreadMenu(const char* actionName) {
    QMenuBar* bar = Window().menuBar();
    auto* menu = Window().findChild<QMenu*>("spreadMenu");
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    QAction* action = Window().Action(actionName);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled()) << actionName << " is disabled";
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }));
    Settle();
  }
  // Right-clicks the row of spread `index` in the Spreads list and picks
  // `entry` from the menu that opens; the menu's entries as shown.
  QStringList FromRowMenu(int index, const QString& entry) {
    QListWidget* list = Window().SpreadList();
    QPoint at = list->visualItemRect(list->item(index)).center();
    QStringList lines;
    WhenMenuShows([&lines, entry](QMenu* menu) {
      QString chosen;  // a disabled entry can't be chosen: the menu closes
      for (QAction* action : menu->actions()) {
        lines << (action->isSeparator() ? QString("-") : action->text() + (action->isEnabled() ? " on" : " off"));
        if (action->text() == entry && action->isEnabled()) chosen = entry;
      }
      return chosen;
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    Settle();
    return lines;
  }
  QStringList Rows() {
    QStringList rows;
    QListWidget* list = Window().SpreadList();
    for (int i = 0; i < list->count(); ++i)
      rows << (list->item(i) == list->currentItem() ? "> " : "  ") + list->item(i)->text();
    return rows;
  }
  int32 SpreadCount() {
    InterfacePtr<ISpreadList> spreads(Front(), kDocumentRootUID, IID_ISPREADLIST);
    return spreads->GetSpreadCount();
  }
  int32 ItemCount(UID spread) {
    InterfacePtr<IHierarchy> node(Front(), spread, UseDefaultIID());
    return node ? node->GetChildCount() : -1;
  }
  QString UndoText() { return Window().Action("editUndo")->text(); }
  QString RedoText() { return Window().Action("editRedo")->text(); }
  void Undo() {
    QTest::keyClick(&Window(), Qt::Key_Z, Qt::ControlModifier);
    Settle();
  }
  void Redo() {
    QTest::keyClick(&Window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Settle();
  }
  PanelDock& Dock() { return *Window().Panels().at(0); }
  QTreeWidget& Tree() { return *Dock().Tree(); }
  // The panel's tree, every row opened, two spaces per level.
  std::string Panel() {
    std::function<QTreeWidgetItem*(QTreeWidgetItem*)> closed = [&](QTreeWidgetItem* item) -> QTreeWidgetItem* {
      if (item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator || item->childCount() > 0) {
        if (!item->isExpanded()) return item;
        for (int i = 0; i < item->childCount(); ++i)
          if (QTreeWidgetItem* found = closed(item->child(i))) return found;
      }
      return nullptr;
    };
    for (int opened = 0; opened < 100; ++opened) {
      QTreeWidgetItem* next = nullptr;
      for (int i = 0; i < Tree().topLevelItemCount() && !next; ++i) next = closed(Tree().topLevelItem(i));
      if (!next) break;
      Tree().expandItem(next);
      Settle();
    }
    std::string text;
    std::function<void(QTreeWidgetItem*, int)> add = [&](QTreeWidgetItem* item, int depth) {
      text += std::string(static_cast<std::size_t>(depth) * 2, ' ') + item->text(0).toStdString() + "\n";
      for (int i = 0; i < item->childCount(); ++i) add(item->child(i), depth + 1);
    };
    for (int i = 0; i < Tree().topLevelItemCount(); ++i) add(Tree().topLevelItem(i), 0);
    return text;
  }
};

TEST_F(SpreadMenuTest, AddSpreadPutsANewSpreadAfterTheShownOneAndShowsIt) {
  RunScript("app.activeDocument.addSpread();");  // two spreads; the layout shows the first
  Window().Refresh();
  UID first = Spread(0), second = Spread(1);
  ASSERT_EQ(Rows(), QStringList({"> Spread 1", "  Spread 2", "  A-Master"}));

  FromSpreadMenu("spreadAdd");
  ASSERT_EQ(SpreadCount(), 3);
  UID added = Spread(1);
  EXPECT_TRUE(Spread(0) == first && Spread(2) == second) << "the new spread goes right after the shown one";
  EXPECT_EQ(Canvas().ShownSpread(), added);
  EXPECT_EQ(Rows(), QStringList({"  Spread 1", "> Spread 2", "  Spread 3", "  A-Master"}));
  EXPECT_EQ(Panel(), "Spread 1\nSpread 2\nSpread 3\n");
  EXPECT_EQ(UndoText(), "&Undo Add Spread");

  Undo();
  EXPECT_EQ(SpreadCount(), 2);
  EXPECT_FALSE(Front()->IsValidUID(added));
  EXPECT_EQ(Rows().size(), 3);
  EXPECT_EQ(Panel(), "Spread 1\nSpread 2\n");
  EXPECT_EQ(RedoText(), "&Redo Add Spread");
  Redo();
  ASSERT_EQ(SpreadCount(), 3);
  EXPECT_EQ(Spread(1), added);
  EXPECT_EQ(Rows().size(), 4);

  // From the list's context menu, on the last spread: the new one comes last.
  QStringList entries = FromRowMenu(2, "&Add Spread");
  EXPECT_EQ(entries, QStringList({"&Add Spread on", "D&uplicate Spread on", "-", "Insert Page &Before Page 2 on",
                                  "Insert Page A&fter Page 2 on", "Add &Page on", "&Remove Page 2 on", "-",
                                  "&Delete Spread on"}));
  ASSERT_EQ(SpreadCount(), 4);
  EXPECT_EQ(Spread(2), second);
  EXPECT_EQ(Canvas().ShownSpread(), Spread(3));
  EXPECT_EQ(Rows(), QStringList({"  Spread 1", "  Spread 2", "  Spread 3", "> Spread 4", "  A-Master"}));
}

TEST_F(SpreadMenuTest, DuplicateSpreadCopiesTheItemsWithTheirNestedLinksets) {
  UID a = Item({60, 60, 160, 160}), b = Item({200, 60, 300, 160}, 0, PageItemKind::kOval);
  Item({60, 300, 160, 400});
  RunScript(
      "var s = app.activeDocument.spreads[0];"
      "app.select([s.items[0], s.items[1]]); app.createLinkset();"
      "app.select([s.items[0], s.items[2]]); app.createLinkset(); app.select([]);");
  ASSERT_NE(RootLinksetOf(a), kInvalidUID);
  ASSERT_EQ(RootLinksetOf(a), RootLinksetOf(b));
  ASSERT_EQ(LinksetCount(), 2);
  // A linkset of the square and a nested linkset of the first two.
  auto tree = [](const std::string& copy) {
    return "  Linkset 2" + copy + "\n    <square>\n    Linkset 1" + copy + "\n      <square>\n      <circle>\n";
  };
  const std::string original = "Spread 1\n" + tree("");
  ASSERT_EQ(Panel(), original);
  UID spread = Spread(0);

  FromSpreadMenu("spreadDuplicate");
  ASSERT_EQ(SpreadCount(), 2);
  EXPECT_EQ(Spread(0), spread);
  UID copy = Spread(1);
  EXPECT_EQ(ItemCount(copy), 3);
  EXPECT_EQ(Canvas().ShownSpread(), copy);
  EXPECT_EQ(Canvas().TopLevelItems().Length(), 3);
  EXPECT_EQ(Rows(), QStringList({"  Spread 1", "> Spread 2", "  A-Master"}));
  EXPECT_EQ(LinksetCount(), 4);
  const std::string duplicated = original + "Spread 2\n" + tree(" copy");
  EXPECT_EQ(Panel(), duplicated);
  EXPECT_EQ(UndoText(), "&Undo Duplicate Spread");

  Undo();
  EXPECT_EQ(SpreadCount(), 1);
  EXPECT_EQ(LinksetCount(), 2);
  EXPECT_EQ(Rows(), QStringList({"> Spread 1", "  A-Master"}));
  EXPECT_EQ(Panel(), original);
  EXPECT_EQ(RedoText(), "&Redo Duplicate Spread");
  Redo();
  ASSERT_EQ(SpreadCount(), 2);
  EXPECT_EQ(LinksetCount(), 4);
  EXPECT_EQ(Spread(1), copy);
  EXPECT_EQ(Panel(), duplicated);

  // The list's context menu duplicates the spread right-clicked: the copy of
  // the copy comes right after it and is shown.
  Window().SpreadList()->setCurrentRow(0);
  Settle();
  FromRowMenu(1, "D&uplicate Spread");
  ASSERT_EQ(SpreadCount(), 3);
  EXPECT_EQ(Spread(1), copy);
  EXPECT_EQ(Canvas().ShownSpread(), Spread(2));
  EXPECT_EQ(LinksetCount(), 6);
  EXPECT_EQ(Panel(), duplicated + "Spread 3\n" + tree(" copy copy"));
}

TEST_F(SpreadMenuTest, DeleteSpreadDeletesTheShownSpreadButNeverTheLastOne) {
  // One spread: Delete Spread is disabled, in both menus.
  EXPECT_FALSE(Window().Action("spreadDelete")->isEnabled());
  QStringList entries = FromRowMenu(0, "&Delete Spread");
  EXPECT_EQ(entries, QStringList({"&Add Spread on", "D&uplicate Spread on", "-", "Insert Page &Before Page 2 on",
                                  "Insert Page A&fter Page 2 on", "Add &Page on", "&Remove Page 2 on", "-",
                                  "&Delete Spread off"}));
  EXPECT_EQ(SpreadCount(), 1);
  EXPECT_FALSE(Window().Action("editUndo")->isEnabled());

  RunScript("var d = app.activeDocument; d.addSpread(); d.addSpread();");
  UID first = Spread(0), middle = Spread(1), last = Spread(2);
  UID a = Item({60, 60, 160, 160}, 1), b = Item({200, 60, 300, 160}, 1);
  RunScript("var s = app.activeDocument.spreads[1]; app.select([s.items[0], s.items[1]]); app.createLinkset();");
  ASSERT_EQ(LinksetCount(), 1);
  Window().SpreadList()->setCurrentRow(1);
  Settle();
  ASSERT_EQ(Canvas().ShownSpread(), middle);

  // Its items would go with it: a question says how many; Cancel keeps it.
  QString asked;
  WhenDialogShows([&](QMessageBox* box) {
    asked = box->text();
    Press(box, "Cancel");
  });
  FromSpreadMenu("spreadDelete");
  EXPECT_EQ(asked, "Delete Spread 2 and the 2 page items on it?");
  ASSERT_EQ(SpreadCount(), 3);
  EXPECT_TRUE(Front()->IsValidUID(a));
  WhenDialogShows([](QMessageBox* box) { Press(box, "Delete"); });
  FromSpreadMenu("spreadDelete");
  Window().activateWindow();  // the keys go to the window again once the question has gone
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  ASSERT_EQ(SpreadCount(), 2);
  EXPECT_FALSE(Front()->IsValidUID(middle) || Front()->IsValidUID(a) || Front()->IsValidUID(b));
  EXPECT_EQ(LinksetCount(), 0);
  EXPECT_EQ(Panel(), "Spread 1\nSpread 2\n");
  EXPECT_EQ(Canvas().ShownSpread(), last) << "the spread now in its place is shown";
  EXPECT_EQ(Rows(), QStringList({"  Spread 1", "> Spread 2", "  A-Master"}));
  EXPECT_EQ(UndoText(), "&Undo Delete Spread");

  Undo();
  ASSERT_EQ(SpreadCount(), 3);
  EXPECT_EQ(Spread(1), middle);
  EXPECT_TRUE(Front()->IsValidUID(a) && Front()->IsValidUID(b));
  EXPECT_EQ(LinksetCount(), 1);
  EXPECT_EQ(Rows().size(), 4);
  EXPECT_EQ(Panel(), "Spread 1\nSpread 2\n  Linkset 1\n    <square>\n    <square>\nSpread 3\n");
  EXPECT_EQ(RedoText(), "&Redo Delete Spread");
  Redo();
  EXPECT_EQ(SpreadCount(), 2);
  EXPECT_EQ(LinksetCount(), 0);

  // The last spread from the context menu: the one before it is shown.
  FromRowMenu(1, "&Delete Spread");
  ASSERT_EQ(SpreadCount(), 1);
  EXPECT_EQ(Spread(0), first);
  EXPECT_EQ(Canvas().ShownSpread(), first);
  EXPECT_EQ(Rows(), QStringList({"> Spread 1", "  A-Master"}));
  EXPECT_FALSE(Window().Action("spreadDelete")->isEnabled());
}

// Undoing the making of the shown spread shows the spread that was shown
// before it was made (Add Spread and Duplicate Spread put the new one right
// after it), not the document's first spread; redoing a Delete Spread shows
// the spread now in its place, as the delete itself did.
TEST_F(SpreadMenuTest, UndoingTheShownSpreadsMakingShowsTheSpreadShownBefore) {
  RunScript("var d = app.activeDocument; d.addSpread(); d.addSpread();");
  Window().SpreadList()->setCurrentRow(1);
  Settle();
  UID middle = Spread(1), last = Spread(2);
  ASSERT_EQ(Canvas().ShownSpread(), middle);

  FromSpreadMenu("spreadAdd");
  ASSERT_EQ(SpreadCount(), 4);
  UID added = Spread(2);
  ASSERT_EQ(Canvas().ShownSpread(), added);
  Undo();
  ASSERT_EQ(SpreadCount(), 3);
  EXPECT_EQ(Canvas().ShownSpread(), middle) << "the spread shown before Add Spread";
  EXPECT_EQ(Rows(), QStringList({"  Spread 1", "> Spread 2", "  Spread 3", "  A-Master"}));

  Window().SpreadList()->setCurrentRow(2);
  Settle();
  FromSpreadMenu("spreadDuplicate");
  ASSERT_EQ(Canvas().ShownSpread(), Spread(3));
  Undo();
  EXPECT_EQ(Canvas().ShownSpread(), last) << "the spread shown before Duplicate Spread";

  Window().SpreadList()->setCurrentRow(1);
  Settle();
  FromSpreadMenu("spreadDelete");
  ASSERT_EQ(Canvas().ShownSpread(), last);
  Undo();
  Window().SpreadList()->setCurrentRow(1);
  Settle();
  ASSERT_EQ(Canvas().ShownSpread(), middle);
  Redo();
  EXPECT_EQ(Canvas().ShownSpread(), last) << "the spread now in the deleted one's place";
}

// An undo or redo that changes another spread only shows that spread: the
// user sees what it did. One that changes the shown spread stays on it.
TEST_F(SpreadMenuTest, UndoAndRedoShowTheSpreadTheyChange) {
  RunScript("app.activeDocument.addSpread();");
  Window().SpreadList()->setCurrentRow(1);
  Settle();
  UID first = Spread(0), second = Spread(1);
  Canvas().setFocus();
  QTest::keyClick(&Canvas(), Qt::Key_M);  // a rectangle drawn on the second spread
  Drag(Canvas().rect().center(), Canvas().rect().center() + QPoint(60, 40));
  QTest::keyClick(&Canvas(), Qt::Key_V);
  ASSERT_EQ(ItemCount(second), 1);

  Window().SpreadList()->setCurrentRow(0);
  Settle();
  ASSERT_EQ(Canvas().ShownSpread(), first);
  Undo();
  EXPECT_EQ(ItemCount(second), 0);
  EXPECT_EQ(Canvas().ShownSpread(), second) << "the spread the undo changed";
  EXPECT_EQ(Rows(), QStringList({"  Spread 1", "> Spread 2", "  A-Master"}));

  Window().SpreadList()->setCurrentRow(0);
  Settle();
  Redo();
  EXPECT_EQ(ItemCount(second), 1);
  EXPECT_EQ(Canvas().ShownSpread(), second) << "the spread the redo changed";
  Undo();
  EXPECT_EQ(Canvas().ShownSpread(), second) << "the undo changed the shown spread: it stays";
}

// A layout of one page, or of three: Add Page puts a page at the shown
// spread's right end, Remove Page takes the current page away (the
// selection's, else the one in the middle of the view; not while page items
// lie on it, and not the only one), the pages after it moving back with their
// items; the spreads after it move along.
TEST_F(SpreadMenuTest, PagesAreAddedAtTheEndAndTheCurrentPageIsRemoved) {
  RunScript("app.activeDocument.addSpread();");
  auto pages = [&](int32 index) {
    InterfacePtr<ISpread> spread(Front(), Spread(index), UseDefaultIID());
    return spread->GetNumPages();
  };
  auto left = [&](int32 index) {
    InterfacePtr<ISpread> spread(Front(), Spread(index), UseDefaultIID());
    return spread->GetSpreadBounds().left;
  };
  const PMReal secondLeft = left(1);
  FromSpreadMenu("spreadAddPage");
  EXPECT_EQ(pages(0), 3);
  EXPECT_EQ(UndoText(), "&Undo Add Page");
  EXPECT_EQ(left(1), secondLeft + ISpread::kPageWidth);
  // Something drawn on the new page lies on it.
  UID onThird = Item({2 * ISpread::kPageWidth + 100, 100, 2 * ISpread::kPageWidth + 200, 200});
  InterfacePtr<ISpread> first(Front(), Spread(0), UseDefaultIID());
  EXPECT_EQ(first->GetPageIndexFor(BoundsOf(onThird)), 2);
  const PMRect third = BoundsOf(onThird);

  Click(On(onThird));
  EXPECT_EQ(Window().Action("spreadRemovePage")->text(), "&Remove Page 3");
  FromSpreadMenu("spreadRemovePage");
  EXPECT_EQ(pages(0), 3);  // the item holds it
  EXPECT_EQ(Window().statusBar()->currentMessage(), "Page 3 holds page items: move or delete them first");
  // The first page, in the middle of the view, goes; the third page's item
  // comes back with its page.
  UID onFirst = Item({100, 100, 200, 200});
  Click(On(onFirst));
  Canvas().ZoomOnSelection(1);
  Choose("editDelete");
  ASSERT_TRUE(Selected().IsEmpty());
  FromSpreadMenu("spreadRemovePage");
  EXPECT_EQ(pages(0), 2);
  EXPECT_EQ(UndoText(), "&Undo Remove Page");
  EXPECT_EQ(BoundsOf(onThird), third.Offset(-ISpread::kPageWidth, 0));
  EXPECT_EQ(left(1), secondLeft);
  Click(On(onThird));
  Choose("editDelete");
  Canvas().FitSpread();
  FromRowMenu(0, "&Remove Page 2");
  EXPECT_EQ(pages(0), 1);
  EXPECT_EQ(left(1), secondLeft - ISpread::kPageWidth);
  EXPECT_FALSE(Window().Action("spreadRemovePage")->isEnabled());  // a spread keeps a page
  for (int i = 0; i < 3; ++i) Choose("editUndo");
  EXPECT_EQ(pages(0), 3);
  EXPECT_EQ(BoundsOf(onThird), third);
}

// Insert Page Before and After put a page beside the current page: the one
// the selection lies on, else the one in the middle of the view, named in
// the entries. The pages after the new one move along with their items, the
// spreads after it too; each is one undo step "Insert Page".
TEST_F(SpreadMenuTest, InsertPagePutsAPageBeforeOrAfterTheCurrentPage) {
  RunScript("app.activeDocument.addSpread();");
  auto pages = [&](int32 index) {
    InterfacePtr<ISpread> spread(Front(), Spread(index), UseDefaultIID());
    return spread->GetNumPages();
  };
  const UID onFirst = Item({100, 100, 200, 200});
  const UID onSecond = Item({ISpread::kPageWidth + 100, 100, ISpread::kPageWidth + 200, 200});
  const UID nextSpread = Item({100, 100, 200, 200}, 1);
  const PMRect first = BoundsOf(onFirst), second = BoundsOf(onSecond), next = BoundsOf(nextSpread);
  const PMRect moved = second.Offset(ISpread::kPageWidth, 0);

  Click(On(onSecond));
  FromSpreadMenu("spreadInsertPageBefore");
  EXPECT_EQ(Window().Action("spreadInsertPageBefore")->text(), "Insert Page &Before Page 3");  // the item moved on
  EXPECT_EQ(pages(0), 3);
  EXPECT_EQ(UndoText(), "&Undo Insert Page");
  EXPECT_EQ(BoundsOf(onFirst), first);
  EXPECT_EQ(BoundsOf(onSecond), moved);
  EXPECT_EQ(BoundsOf(nextSpread), next.Offset(ISpread::kPageWidth, 0));
  Undo();
  EXPECT_EQ(pages(0), 2);
  EXPECT_EQ(BoundsOf(onSecond), second);

  Click(On(onFirst));
  EXPECT_EQ(Window().Action("spreadInsertPageAfter")->text(), "Insert Page A&fter Page 1");
  FromSpreadMenu("spreadInsertPageAfter");
  EXPECT_EQ(BoundsOf(onFirst), first);
  EXPECT_EQ(BoundsOf(onSecond), moved);
  Undo();

  // Nothing selected: the page in the middle of the view.
  Canvas().ZoomOnSelection(1);
  QTest::keyClick(&Canvas(), Qt::Key_Escape);
  ASSERT_TRUE(Selected().IsEmpty());
  QStringList entries = FromRowMenu(0, "Insert Page &Before Page 1");
  EXPECT_TRUE(entries.contains("Insert Page A&fter Page 1 on")) << entries.join("|").toStdString();
  EXPECT_EQ(pages(0), 3);
  EXPECT_EQ(BoundsOf(onFirst), first.Offset(ISpread::kPageWidth, 0));
  EXPECT_EQ(BoundsOf(onSecond), moved);
  Undo();
  EXPECT_EQ(BoundsOf(onFirst), first);
}

}  // namespace
