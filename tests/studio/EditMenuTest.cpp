// The Edit menu: Group, Ungroup, Arrange and Delete run the host's commands on the
// layout selection, are enabled only where they can run, and Undo and Redo
// name the steps as the host's undo history does.
#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include "app/studio/LayoutCanvas.h"
#include "app/studio/StudioWindow.h"
#include "host/command/UndoHistory.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/layout/IHierarchy.h"
#include "tests/studio/StudioFixture.h"

namespace {

using EditMenuTest = StudioFixture;

UID ParentOf(IDataBase* db, UID item) {
  InterfacePtr<IHierarchy> node(db, item, UseDefaultIID());
  return node ? node->GetParentUID() : kInvalidUID;
}

TEST_F(EditMenuTest, GroupUngroupAndDeleteFollowTheSelection) {
  UID a = Item({60, 60, 160, 160}), b = Item({200, 60, 300, 160});
  EXPECT_FALSE(Window().Action("editGroup")->isEnabled());
  EXPECT_FALSE(Window().Action("editDelete")->isEnabled());
  Click(On(a));
  EXPECT_FALSE(Window().Action("editGroup")->isEnabled());  // one item
  EXPECT_FALSE(Window().Action("editUngroup")->isEnabled());
  Click(On(b), Qt::ShiftModifier);

  Choose("editGroup");
  UID group = ParentOf(Front(), a);
  ASSERT_NE(group, Spread(0));
  EXPECT_EQ(ParentOf(Front(), b), group);
  EXPECT_TRUE(Front()->Model().Classes().IsA(Front()->GetClass(group), kGroupItemBoss));
  Click(On(a));  // a click picks the group as a whole
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), group)));
  EXPECT_TRUE(Window().Action("editUngroup")->isEnabled());

  Choose("editUngroup");
  EXPECT_EQ(ParentOf(Front(), a), Spread(0));
  EXPECT_FALSE(Front()->IsValidUID(group));

  Click(On(a));
  Choose("editDelete");
  EXPECT_FALSE(Front()->IsValidUID(a));
  EXPECT_TRUE(Front()->IsValidUID(b));
  EXPECT_TRUE(Selected().IsEmpty());
}

TEST_F(EditMenuTest, UndoAndRedoShowTheHostsStepNames) {
  UID a = Item({60, 60, 160, 160}), b = Item({200, 60, 300, 160});
  Click(On(a));
  Click(On(b), Qt::ShiftModifier);
  Choose("editGroup");
  UndoHistory* history = session_->HistoryFor(Front());
  QString groupName = QString::fromStdString(history->UndoName()->Translated().GetUTF8());
  ASSERT_FALSE(groupName.isEmpty());
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo " + groupName);
  EXPECT_EQ(Window().Action("editRedo")->text(), "&Redo");
  EXPECT_FALSE(Window().Action("editRedo")->isEnabled());

  Choose("editUndo");
  EXPECT_EQ(ParentOf(Front(), a), Spread(0));
  EXPECT_EQ(Window().Action("editRedo")->text(), "&Redo " + groupName);
  Choose("editRedo");
  EXPECT_NE(ParentOf(Front(), a), Spread(0));
}

TEST_F(EditMenuTest, GroupingPartsOfALinksetAndOtherItemsAsksTheUser) {
  UID a = Item({60, 60, 160, 160}), b = Item({200, 60, 300, 160}), c = Item({60, 400, 160, 500});
  RunScript(
      "var s = app.activeDocument.spreads[0];"
      "app.select([s.items[0], s.items[1]]); app.createLinkset();");
  UID linkset = RootLinksetOf(a);
  ASSERT_NE(linkset, kInvalidUID);
  ASSERT_EQ(RootLinksetOf(b), linkset);
  Click(On(a));  // with b, its linkset partner
  Click(On(c), Qt::ShiftModifier);
  int32 steps = session_->HistoryFor(Front())->UndoCount();

  QString question;
  WhenDialogShows([&](QMessageBox* box) {
    question = box->text();
    Press(box, "No");
  });
  Choose("editGroup");
  EXPECT_FALSE(question.isEmpty());
  EXPECT_EQ(ParentOf(Front(), a), Spread(0));  // the user refused: no group
  EXPECT_EQ(session_->HistoryFor(Front())->UndoCount(), steps);
  EXPECT_EQ(RootLinksetOf(a), linkset);
  ASSERT_FALSE(session_->Alerts().Log().empty());
  EXPECT_EQ(session_->Alerts().Log().back().answer, "No");

  WhenDialogShows([](QMessageBox* box) { Press(box, "Yes"); });
  Choose("editGroup");
  EXPECT_NE(ParentOf(Front(), a), Spread(0));
  EXPECT_EQ(RootLinksetOf(a), kInvalidUID);  // unlinked as the question said
}

// Within each menu of the menu bar (and across the bar itself) the
// underlined letters differ, so that a typed letter picks one entry.
TEST_F(EditMenuTest, EveryMenuEntryHasALetterOfItsOwn) {
  auto letterOf = [](const QString& text) {
    int at = text.indexOf('&');
    while (at >= 0 && at + 1 < text.size() && text[at + 1] == '&') at = text.indexOf('&', at + 2);
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
  };
  auto expectDistinct = [&](const QString& where, const QList<QAction*>& actions) {
    QMap<QChar, QString> taken;
    for (QAction* action : actions) {
      QChar letter = letterOf(action->text());
      if (letter.isNull()) continue;
      EXPECT_FALSE(taken.contains(letter)) << where.toStdString() << ": " << action->text().toStdString() << " and "
                                           << taken.value(letter).toStdString();
      taken.insert(letter, action->text());
    }
  };
  Item({60, 60, 160, 160});  // Undo and the rest named as they are with a step to undo
  expectDistinct("the menu bar", Window().menuBar()->actions());
  for (QAction* entry : Window().menuBar()->actions())
    if (QMenu* menu = entry->menu()) expectDistinct(menu->title(), menu->actions());
}

// Edit > Arrange: the item brought to the front is drawn, and clicked,
// above the one it lay under; each entry is enabled only where it moves
// something, is one undo step, and has its key.
TEST_F(EditMenuTest, ArrangeChangesWhichItemLiesOnTop) {
  UID below = Item({60, 60, 200, 200}), above = Item({140, 140, 280, 280});
  const QPoint overlap = On(PMPoint{170, 170});
  Click(overlap);
  ASSERT_EQ(Selected(), UIDList(UIDRef(Front(), above)));
  EXPECT_FALSE(Window().Action("arrangeBringToFront")->isEnabled());
  EXPECT_FALSE(Window().Action("arrangeBringForward")->isEnabled());
  EXPECT_TRUE(Window().Action("arrangeSendToBack")->isEnabled());

  Click(On(PMPoint{80, 80}));
  ASSERT_EQ(Selected(), UIDList(UIDRef(Front(), below)));
  QTest::keyClick(&Canvas(), Qt::Key_BracketRight, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Bring to Front");
  EXPECT_FALSE(Window().Action("arrangeBringToFront")->isEnabled());
  Click(overlap);
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), below)));

  Choose("arrangeSendBackward");
  Click(overlap);
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), above)));
  Choose("editUndo");
  Choose("editUndo");
  Click(overlap);
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), above)));
  EXPECT_FALSE(Window().Action("arrangeBringToFront")->isEnabled());
}

// Bring Forward takes an item above the next item that overlaps it, which
// the user sees, not just one place up past an item elsewhere on the page;
// Send Backward the same way down.
TEST_F(EditMenuTest, BringForwardGoesPastTheNextOverlappingItem) {
  UID bottom = Item({60, 60, 200, 200});
  UID elsewhere = Item({400, 400, 500, 500});  // above it in the stack, overlapping nothing
  UID top = Item({140, 140, 280, 280});
  const QPoint overlap = On(PMPoint{170, 170});
  Click(On(PMPoint{80, 80}));
  ASSERT_EQ(Selected(), UIDList(UIDRef(Front(), bottom)));
  QTest::keyClick(&Canvas(), Qt::Key_BracketRight, Qt::ControlModifier);
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Bring Forward");
  Click(overlap);
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), bottom)));
  EXPECT_EQ(Canvas().TopLevelItems().UIDs(), (std::vector<UID>{elsewhere, top, bottom}));

  QTest::keyClick(&Canvas(), Qt::Key_BracketLeft, Qt::ControlModifier);
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Send Backward");
  Click(overlap);
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), top)));
  EXPECT_EQ(Canvas().TopLevelItems().UIDs(), (std::vector<UID>{elsewhere, bottom, top}));
}

}  // namespace
