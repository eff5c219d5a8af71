// The Layers list as a user orders and deletes layers: the buttons under it
// and the rows' context menu move a layer up or down (what lies on top on
// the layout changes with it) and delete a layer with its page items, the
// linksets and the Linksets panel following; each is one undo step.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QSettings>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <map>

#include "app/studio/HostItemCommands.h"
#include "app/studio/LayerStates.h"
#include "app/studio/LayerToggles.h"
#include "app/studio/LayersDock.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/PanelDock.h"
#include "app/studio/StudioTools.h"
#include "app/studio/StudioWindow.h"
#include "host/core/InterfacePtr.h"
#include "host/layout/ILayerList.h"
#include "host/widgets/UIDNodeID.h"
#include "tests/studio/StudioFixture.h"

namespace {

class LayersDockTest : public StudioFixture {
 protected:
  LayersDock& Layers() { return Window().Tools().Layers(); }
  QListWidget& List() { return *Layers().List(); }
  QStringList RowNames() {
    QStringList names;
    for (int i = 0; i < List().count(); ++i) names << List().item(i)->text();
    return names;
  }
  UID Layer(int32 index) {
    InterfacePtr<ILayerList> layers(Front(), kDocumentRootUID, UseDefaultIID());
    return layers->GetNthLayerUID(index);
  }
  int32 LayerCount() {
    InterfacePtr<ILayerList> layers(Front(), kDocumentRootUID, UseDefaultIID());
    return layers->GetLayerCount();
  }
  void ClickRow(int row) {
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, List().visualItemRect(List().item(row)).center());
  }
  // Right-clicks the row and chooses the entry with that text; `enabled`
  // gets whether each entry (by object name) was enabled.
  void ChooseOnRow(int row, const QString& text, std::map<QString, bool>* enabled = nullptr) {
    WhenMenuShows([=](QMenu* menu) {
      if (enabled)
        for (QAction* action : menu->actions())
          if (!action->objectName().isEmpty()) (*enabled)[action->objectName()] = action->isEnabled();
      return text;
    });
    QPoint at = List().visualItemRect(List().item(row)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, List().viewport()->mapToGlobal(at));
    QApplication::sendEvent(List().viewport(), &event);
  }
  // The colour the layout shows at a pasteboard point.
  QRgb ColourAt(PMPoint point) { return Canvas().grab().toImage().pixel(On(point)); }
  // Clicks a row's eye (hide, show) or padlock (lock, unlock).
  void ClickEye(int row) { ClickSwitch(row, 9); }
  void ClickLock(int row) { ClickSwitch(row, 27); }
  void ClickSwitch(int row, int x) {
    QRect rect = List().visualItemRect(List().item(row));
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, QPoint(rect.left() + x, rect.center().y()));
  }
  // Two overlapping items, `below` on Layer 1 and `above` on Layer 2 (the
  // top row, active), put there as a user does.
  void TwoLayers(UID* below, UID* above) {
    *below = Item({60, 60, 200, 200});
    QTest::mouseClick(Layers().NewLayerButton(), Qt::LeftButton);
    *above = Item({100, 100, 240, 240});
    Click(On(*above));
    ChooseOnRow(0, "&Move Selection to Layer 2");
  }
  QTreeWidgetItem* PanelRow(UID uid) { return Window().Panels().at(0)->ItemOf(UIDNodeID::Create(uid)); }
  void MemberOutOfReach(bool lock);
};

// Two overlapping items on two layers: the top layer's item is the one a
// click picks; moved down, its layer's items lie below, and the click picks
// the other one.
TEST_F(LayersDockTest, MovingALayerDownPutsItsItemsBelow) {
  UID below = Item({60, 60, 200, 200});
  QTest::mouseClick(Layers().NewLayerButton(), Qt::LeftButton);
  ASSERT_EQ(RowNames(), (QStringList{"Layer 2", "Layer 1"}));
  UID above = Item({100, 100, 240, 240});  // made on the first layer
  InterfacePtr<IPageItemLayer> aboveLayer(Front(), above, UseDefaultIID());
  // Onto the new layer as a user puts it there: select it, Move Selection to Layer 2.
  Click(On(above));
  ChooseOnRow(0, "&Move Selection to Layer 2");
  ASSERT_EQ(aboveLayer->GetLayerUID(), Layer(1));
  const QPoint overlap = On(PMPoint{150, 150});
  Click(overlap);
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), above)));

  // Each item keeps its look while its layer moves.
  const PMPoint onlyBelow{70, 70}, onlyAbove{230, 230};
  const QRgb belowColour = ColourAt(onlyBelow), aboveColour = ColourAt(onlyAbove);
  EXPECT_NE(belowColour, aboveColour);                    // each layer's items show which one they lie on
  EXPECT_TRUE(Layers().LowerLayerButton()->isEnabled());  // Layer 2 is active
  EXPECT_FALSE(Layers().RaiseLayerButton()->isEnabled());
  QTest::mouseClick(Layers().LowerLayerButton(), Qt::LeftButton);
  EXPECT_EQ(RowNames(), (QStringList{"Layer 1", "Layer 2"}));
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Move Layer");
  EXPECT_FALSE(Layers().LowerLayerButton()->isEnabled());
  EXPECT_TRUE(Layers().RaiseLayerButton()->isEnabled());
  Click(overlap);
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), below)));
  Click(On(PMPoint{400, 400}));  // nothing selected: no handles over the colours
  EXPECT_EQ(ColourAt(onlyBelow), belowColour);
  EXPECT_EQ(ColourAt(onlyAbove), aboveColour);

  std::map<QString, bool> enabled;
  ChooseOnRow(1, "Move Layer &Up", &enabled);  // Layer 2 again, from its row
  EXPECT_FALSE(enabled["layerMoveDown"]);
  EXPECT_TRUE(enabled["layerMoveUp"]);
  EXPECT_EQ(RowNames(), (QStringList{"Layer 2", "Layer 1"}));
  Click(overlap);
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), above)));
  Choose("editUndo");
  Choose("editUndo");
  EXPECT_EQ(RowNames(), (QStringList{"Layer 2", "Layer 1"}));
}

// The eye hides a layer on the layout: its items are not drawn, can't be
// clicked, marqueed or selected with Select All, leave the selection, and the
// tools don't draw on it while it is the active layer. The document doesn't
// change (no undo step, nothing to save). The eye shows it again.
TEST_F(LayersDockTest, AHiddenLayersItemsAreNeitherDrawnNorPicked) {
  UID below, above;
  TwoLayers(&below, &above);
  const PMPoint onlyAbove{230, 230}, overlap{150, 150};
  const QRgb aboveColour = ColourAt(onlyAbove);
  Click(On(overlap));
  ASSERT_EQ(Selected(), UIDList(UIDRef(Front(), above)));
  const std::vector<uchar> before = Content(Front());
  const QString undo = Window().Action("editUndo")->text();
  const QString title = Window().windowTitle();

  ClickEye(0);
  EXPECT_FALSE(List().item(0)->data(LayerToggles::kShownRole).toBool());
  EXPECT_TRUE(Selected().IsEmpty());  // it left the selection
  EXPECT_NE(ColourAt(onlyAbove), aboveColour);
  EXPECT_EQ(ColourAt(onlyAbove), ColourAt(PMPoint{400, 400}));  // the bare page
  Click(On(overlap));
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), below)));
  Choose("editSelectAll");
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), below)));
  Click(On(PMPoint{400, 400}));
  Drag(On(PMPoint{20, 20}), On(PMPoint{260, 260}));  // a marquee over both
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), below)));
  EXPECT_EQ(Content(Front()), before);
  EXPECT_EQ(Window().Action("editUndo")->text(), undo);
  EXPECT_EQ(Window().windowTitle(), title);

  // Layer 2 is still the active one: the rectangle tool draws nothing on it.
  const int32 count = Canvas().TopLevelItems().Length();
  QTest::keyClick(&Canvas(), Qt::Key_M);
  Drag(On(PMPoint{300, 300}), On(PMPoint{400, 400}));
  EXPECT_EQ(Canvas().TopLevelItems().Length(), count);
  EXPECT_TRUE(Window().statusBar()->currentMessage().contains("hidden"))
      << Window().statusBar()->currentMessage().toStdString();
  QTest::keyClick(&Canvas(), Qt::Key_V);

  ClickEye(0);
  EXPECT_EQ(ColourAt(onlyAbove), aboveColour);
  Click(On(overlap));
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), above)));
}

// The padlock locks a layer: its items stay drawn but can't be picked (a
// click on one says why in the status bar); a locked active layer takes no
// new items. The context menu does the same.
TEST_F(LayersDockTest, ALockedLayersItemsAreDrawnButNotPicked) {
  UID below, above;
  TwoLayers(&below, &above);
  const PMPoint onlyBelow{70, 70}, overlap{150, 150};
  const QRgb belowColour = ColourAt(onlyBelow);
  ClickLock(1);  // Layer 1
  EXPECT_TRUE(List().item(1)->data(LayerToggles::kLockedRole).toBool());
  EXPECT_EQ(ColourAt(onlyBelow), belowColour);
  Click(On(onlyBelow));
  EXPECT_TRUE(Selected().IsEmpty());
  // The status bar says why the click picked nothing.
  EXPECT_EQ(Window().statusBar()->currentMessage(),
            "Layer 1 is locked: unlock it in the Layers list to select its items");
  Click(On(overlap));
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), above)));
  Choose("editSelectAll");
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), above)));

  ChooseOnRow(0, "&Lock Layer");  // Layer 2, the active one, from the context menu
  EXPECT_TRUE(Selected().IsEmpty());
  // An item moved onto a locked layer leaves the selection too.
  ChooseOnRow(1, "Un&lock Layer");
  Click(On(onlyBelow));
  ASSERT_EQ(Selected(), UIDList(UIDRef(Front(), below)));
  ChooseOnRow(0, "&Move Selection to Layer 2");
  InterfacePtr<IPageItemLayer> belowLayer(Front(), below, UseDefaultIID());
  EXPECT_EQ(belowLayer->GetLayerUID(), Layer(1));
  EXPECT_TRUE(Selected().IsEmpty());
  Choose("editUndo");
  ChooseOnRow(1, "&Lock Layer");
  const int32 count = Canvas().TopLevelItems().Length();
  QTest::keyClick(&Canvas(), Qt::Key_M);
  Drag(On(PMPoint{300, 300}), On(PMPoint{400, 400}));
  EXPECT_EQ(Canvas().TopLevelItems().Length(), count);
  EXPECT_TRUE(Window().statusBar()->currentMessage().contains("locked"))
      << Window().statusBar()->currentMessage().toStdString();
  QTest::keyClick(&Canvas(), Qt::Key_V);
  ChooseOnRow(1, "Un&lock Layer");
  Click(On(onlyBelow));
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), below)));
}

// A linkset with a member on each of two layers, the one of Layer 2 hidden
// (the eye) or locked (the padlock): clicking the member left in reach
// selects it alone (the plug-in's asking for the whole linkset brings in
// nothing the user can't see or has locked), so the arrow keys, a drag,
// Select All, the panel's row and Delete leave the other member where it is.
// In reach again, a click selects the whole linkset as before.
void LayersDockTest::MemberOutOfReach(bool lock) {
  auto toggle = [&] { lock ? ClickLock(0) : ClickEye(0); };  // Layer 2
  UID reached = Item({60, 60, 160, 160});
  QTest::mouseClick(Layers().NewLayerButton(), Qt::LeftButton);
  UID away = Item({300, 60, 400, 160});
  Click(On(away));
  ChooseOnRow(0, "&Move Selection to Layer 2");
  RunScript(
      "var s = app.activeDocument.spreads[0];"
      "app.select([s.items[0], s.items[1]]); app.createLinkset();");
  UID linkset = RootLinksetOf(reached);
  ASSERT_NE(linkset, kInvalidUID);
  ASSERT_EQ(RootLinksetOf(away), linkset);
  Click(On(reached));
  ASSERT_EQ(Selected().Length(), 2);  // both layers in reach: the whole linkset

  toggle();
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), reached)));
  Click(On(PMPoint{250, 400}));
  Click(On(reached));
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), reached)));
  const PMRect awayAt = BoundsOf(away), reachedAt = BoundsOf(reached);
  QTest::keyClick(&Canvas(), Qt::Key_Right);
  EXPECT_EQ(BoundsOf(reached).left, reachedAt.left + 1);
  EXPECT_EQ(BoundsOf(away).left, awayAt.left);
  Drag(On(reached), On(reached) + QPoint(40, 40));
  EXPECT_GT(BoundsOf(reached).top, reachedAt.top);
  EXPECT_EQ(BoundsOf(away).top, awayAt.top);
  Choose("editSelectAll");
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), reached)));
  // A double-click on the panel's row of the linkset selects what can be
  // selected of it.
  Click(On(PMPoint{250, 400}));
  QTreeWidget* tree = Window().Panels().at(0)->Tree();
  ASSERT_NE(PanelRow(linkset), nullptr);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(PanelRow(linkset)).center());
  ASSERT_NE(PanelRow(linkset), nullptr);  // the rows were read again
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(PanelRow(linkset)).center());
  EXPECT_EQ(Selected(), UIDList(UIDRef(Front(), reached)));
  Canvas().setFocus();
  QTest::keyClick(&Canvas(), Qt::Key_Delete);
  EXPECT_FALSE(Front()->IsValidUID(reached));
  EXPECT_TRUE(Front()->IsValidUID(away));
  EXPECT_EQ(BoundsOf(away), awayAt);
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Delete");

  Choose("editUndo");
  toggle();  // in reach again
  Click(On(PMPoint{250, 400}));
  Click(On(reached));
  EXPECT_EQ(Selected().Length(), 2);
}

TEST_F(LayersDockTest, ALinksetsMemberOnAHiddenLayerStaysOutOfEveryGesture) { MemberOutOfReach(false); }

TEST_F(LayersDockTest, ALinksetsMemberOnALockedLayerStaysOutOfEveryGesture) { MemberOutOfReach(true); }

// A double-click on the panel's row of a linkset whose items all lie on a
// hidden layer selects nothing (the selection can't hold them), and the
// status bar says why; shown again, the same double-click selects them.
TEST_F(LayersDockTest, APanelRowsItemsOnAHiddenLayerAreToldOfWhenNothingIsSelected) {
  UID below, above;
  TwoLayers(&below, &above);
  const UID other = Item({300, 300, 400, 400});
  Click(On(other));
  ChooseOnRow(0, "&Move Selection to Layer 2");
  RunScript("var s = app.activeDocument.spreads[0]; app.select([s.items[1], s.items[2]]); app.createLinkset();");
  const UID linkset = RootLinksetOf(above);
  ASSERT_NE(linkset, kInvalidUID);
  ASSERT_EQ(RootLinksetOf(other), linkset);
  ClickEye(0);  // Layer 2: the whole linkset out of sight
  ASSERT_TRUE(Selected().IsEmpty());
  QTreeWidget* tree = Window().Panels().at(0)->Tree();
  auto doubleClickRow = [&] {
    ASSERT_NE(PanelRow(linkset), nullptr);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(PanelRow(linkset)).center());
    ASSERT_NE(PanelRow(linkset), nullptr);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(PanelRow(linkset)).center());
  };
  doubleClickRow();
  EXPECT_TRUE(Selected().IsEmpty());
  EXPECT_EQ(Window().statusBar()->currentMessage(),
            "Its items lie on a hidden or locked layer: show or unlock it to select them");
  ClickEye(0);
  Window().statusBar()->clearMessage();
  doubleClickRow();
  EXPECT_EQ(Selected().Length(), 2);
  EXPECT_TRUE(Window().statusBar()->currentMessage().isEmpty());
}

// Copies pasted onto their originals' layer while it is hidden or locked
// are made (one undo step "Paste"), but the status bar says where they went,
// since they can't be seen or selected there.
TEST_F(LayersDockTest, CopiesPastedOntoAHiddenOrLockedLayerAreToldOf) {
  UID below, above;
  TwoLayers(&below, &above);
  Click(On(PMPoint{230, 230}));
  ASSERT_EQ(Selected(), UIDList(UIDRef(Front(), above)));
  Choose("editCopy");
  const struct {
    const char* what;
    int x;  // the row's switch
    const char* told;
  } cases[] = {{"hidden", 9, "The copies went onto Layer 2, which is hidden: show it to see them"},
               {"locked", 27, "The copies went onto Layer 2, which is locked: unlock it to select them"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClickSwitch(0, c.x);
    const int32 count = Canvas().TopLevelItems().Length();
    Choose("editPaste");
    EXPECT_EQ(Canvas().TopLevelItems().Length(), count + 1);
    EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Paste");
    EXPECT_TRUE(Selected().IsEmpty());
    EXPECT_EQ(Window().statusBar()->currentMessage(), c.told);
    Choose("editUndo");
    ClickSwitch(0, c.x);
  }
  Choose("editPaste");  // in reach: selected
  EXPECT_EQ(Selected().Length(), 1);
}

// Hidden and locked layers stay so when the file is closed and opened again
// (the user's settings keep them, by the file's path; the file's bytes stay
// as saved); another file, even a copy, shows its own. Shown and unlocked
// again before closing, they open so.
TEST_F(LayersDockTest, HiddenAndLockedLayersStaySoWhenTheFileIsOpenedAgain) {
  UID below, above;
  TwoLayers(&below, &above);
  const QString path = QString::fromStdString(TempPath("layers.linksets"));
  const QString copy = QString::fromStdString(TempPath("copy.linksets"));
  ASSERT_TRUE(Window().SaveDocumentAs(path));
  ASSERT_TRUE(QFile::copy(path, copy));
  auto bytes = [&] {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  const QByteArray saved = bytes();
  ClickEye(0);                            // Layer 2
  ClickLock(1);                           // Layer 1
  ASSERT_TRUE(Window().CloseDocument());  // no question: the document didn't change
  EXPECT_EQ(bytes(), saved);

  ASSERT_TRUE(Window().OpenDocument(path));
  EXPECT_FALSE(List().item(0)->data(LayerToggles::kShownRole).toBool());
  EXPECT_FALSE(List().item(0)->data(LayerToggles::kLockedRole).toBool());
  EXPECT_TRUE(List().item(1)->data(LayerToggles::kShownRole).toBool());
  EXPECT_TRUE(List().item(1)->data(LayerToggles::kLockedRole).toBool());
  Choose("editSelectAll");
  EXPECT_TRUE(Selected().IsEmpty());
  EXPECT_FALSE(Front()->IsModified());
  ClickEye(0);
  Click(On(PMPoint{230, 230}));  // only Layer 2's item lies there
  EXPECT_EQ(Selected().Length(), 1);

  ASSERT_TRUE(Window().OpenDocument(copy));  // the copy opens beside it, every layer in reach
  EXPECT_TRUE(List().item(0)->data(LayerToggles::kShownRole).toBool());
  EXPECT_FALSE(List().item(1)->data(LayerToggles::kLockedRole).toBool());
  ASSERT_TRUE(Window().CloseDocument());

  ClickLock(1);  // the first file again: everything in reach
  ASSERT_TRUE(Window().CloseDocument());
  ASSERT_TRUE(Window().OpenDocument(path));
  for (int row = 0; row < 2; ++row) {
    EXPECT_TRUE(List().item(row)->data(LayerToggles::kShownRole).toBool()) << row;
    EXPECT_FALSE(List().item(row)->data(LayerToggles::kLockedRole).toBool()) << row;
  }
  EXPECT_EQ(bytes(), saved);
}

// The settings keep the layer states of the files closed last, at most
// LayerStates::kKeptFiles of them: each file closed with a layer hidden puts
// its states first (once), and the oldest go, also those an earlier studio
// left without a recency list.
TEST_F(LayersDockTest, TheSettingsKeepTheLayerStatesOfTheFilesClosedLast) {
  QSettings settings("linksets", "linksets-studio");
  settings.remove("layerStates");
  settings.remove("layerStatesRecent");
  for (int i = 0; i < LayerStates::kKeptFiles; ++i)
    settings.setValue(QString("layerStates/%2Fgone%2Fold-%1.linksets").arg(i, 3, 10, QChar('0')),
                      QVariantList{QVariantMap{{"uid", 2}, {"name", "Layer 1"}, {"hidden", true}}});
  auto keptKeys = [] {
    QSettings kept("linksets", "linksets-studio");
    kept.beginGroup("layerStates");
    return kept.childKeys();
  };
  UID below, above;
  TwoLayers(&below, &above);
  const QString first = QString::fromStdString(TempPath("first.linksets"));
  const QString second = QString::fromStdString(TempPath("second.linksets"));
  ASSERT_TRUE(Window().SaveDocumentAs(first));
  ASSERT_TRUE(QFile::copy(first, second));
  for (const QString& path : {first, second, first}) {
    ASSERT_TRUE(Window().OpenDocument(path));
    if (List().item(0)->data(LayerToggles::kShownRole).toBool()) ClickEye(0);
    ASSERT_TRUE(Window().CloseDocument());
    EXPECT_EQ(keptKeys().size(), LayerStates::kKeptFiles) << path.toStdString();
  }
  EXPECT_EQ(keptKeys().filter("%2Fgone%2F").size(), LayerStates::kKeptFiles - 2) << "two old ones went";
  for (const QString& path : {first, second}) {
    ASSERT_TRUE(Window().OpenDocument(path));
    EXPECT_FALSE(List().item(0)->data(LayerToggles::kShownRole).toBool()) << path.toStdString();
    ClickEye(0);  // shown again: forgotten at the close
    ASSERT_TRUE(Window().CloseDocument());
  }
  EXPECT_EQ(keptKeys().size(), LayerStates::kKeptFiles - 2);
  settings.remove("layerStates");
  settings.remove("layerStatesRecent");
}

// Dragging a layer's row up or down the list moves the layer there, one
// step "Move Layer"; the switches and a click stay what they were.
TEST_F(LayersDockTest, DraggingARowMovesItsLayer) {
  QTest::mouseClick(Layers().NewLayerButton(), Qt::LeftButton);
  QTest::mouseClick(Layers().NewLayerButton(), Qt::LeftButton);
  ASSERT_EQ(RowNames(), (QStringList{"Layer 3", "Layer 2", "Layer 1"}));
  auto drag = [&](int fromRow, QPoint to) {
    QPoint from = List().visualItemRect(List().item(fromRow)).center();
    QTest::mousePress(List().viewport(), Qt::LeftButton, {}, from);
    for (int i = 1; i <= 6; ++i) {
      QPointF at = from + (to - from) * (i / 6.0);
      QMouseEvent move(QEvent::MouseMove, at, List().viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
      QApplication::sendEvent(List().viewport(), &move);
    }
    QTest::mouseRelease(List().viewport(), Qt::LeftButton, {}, to);
  };
  drag(2, List().visualItemRect(List().item(0)).center());  // Layer 1 to the top
  EXPECT_EQ(RowNames(), (QStringList{"Layer 1", "Layer 3", "Layer 2"}));
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Move Layer");
  drag(0, QPoint(List().width() / 2, List().viewport()->height() - 2));  // below the last row: to the bottom
  EXPECT_EQ(RowNames(), (QStringList{"Layer 3", "Layer 2", "Layer 1"}));
  Choose("editUndo");
  EXPECT_EQ(RowNames(), (QStringList{"Layer 1", "Layer 3", "Layer 2"}));
  ClickRow(1);  // a click still makes a layer active, and moves nothing
  EXPECT_EQ(RowNames(), (QStringList{"Layer 1", "Layer 3", "Layer 2"}));
  EXPECT_TRUE(List().item(1)->font().bold());
}

// Deleting a layer deletes its items on every spread, once the user agreed
// to a question that says how many (none for an empty layer); a linkset that
// held one of them keeps its other members, and the panel's rows follow;
// undo brings it all back. The only layer can't be deleted.
TEST_F(LayersDockTest, DeletingALayerDeletesItsItemsAndTheLinksetsFollow) {
  EXPECT_FALSE(Layers().DeleteLayerButton()->isEnabled());  // the only layer
  UID stays = Item({60, 60, 160, 160});
  RunScript("app.activeDocument.addSpread();");
  QTest::mouseClick(Layers().NewLayerButton(), Qt::LeftButton);
  UID goes = Item({200, 60, 300, 160});
  UID elsewhere = Item({60, 60, 160, 160}, 1);
  Click(On(goes));
  ChooseOnRow(0, "&Move Selection to Layer 2");
  // The shown spread is the first; the item on the second goes to the layer too.
  ASSERT_EQ(HostItemCommands::MoveToLayer(UIDList(UIDRef(Front(), elsewhere)), Layer(1)), kSuccess);
  RunScript(
      "var s = app.activeDocument.spreads[0];"
      "app.select([s.items[0], s.items[1]]); app.createLinkset();");
  UID linkset = RootLinksetOf(stays);
  ASSERT_NE(linkset, kInvalidUID);
  ASSERT_EQ(RootLinksetOf(goes), linkset);
  ASSERT_EQ(LayerCount(), 2);
  EXPECT_TRUE(Layers().DeleteLayerButton()->isEnabled());
  QTreeWidgetItem* linksetRow = PanelRow(linkset);
  ASSERT_NE(linksetRow, nullptr);
  Window().Panels().at(0)->Tree()->expandItem(linksetRow);
  ASSERT_NE(PanelRow(goes), nullptr);

  // The question says what goes with the layer; Cancel leaves it all.
  QString asked;
  const QString undo = Window().Action("editUndo")->text();
  WhenDialogShows([&](QMessageBox* box) {
    asked = box->text();
    Press(box, "Cancel");
  });
  ChooseOnRow(0, "&Delete Layer");
  EXPECT_EQ(asked, "Delete \u201CLayer 2\u201D and the 2 page items on it?");
  EXPECT_EQ(LayerCount(), 2);
  EXPECT_TRUE(Front()->IsValidUID(goes));
  EXPECT_EQ(Window().Action("editUndo")->text(), undo);
  WhenDialogShows([](QMessageBox* box) { Press(box, "Delete"); });
  ChooseOnRow(0, "&Delete Layer");
  EXPECT_EQ(LayerCount(), 1);
  EXPECT_EQ(RowNames(), QStringList{"Layer 1"});
  EXPECT_FALSE(Front()->IsValidUID(goes));
  EXPECT_FALSE(Front()->IsValidUID(elsewhere));
  EXPECT_TRUE(Front()->IsValidUID(stays));
  EXPECT_EQ(RootLinksetOf(stays), linkset);
  EXPECT_EQ(PanelRow(goes), nullptr);
  EXPECT_NE(PanelRow(stays), nullptr);
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Delete Layer");
  EXPECT_FALSE(Layers().DeleteLayerButton()->isEnabled());
  // An empty layer goes without a question.
  QTest::mouseClick(Layers().NewLayerButton(), Qt::LeftButton);
  ASSERT_EQ(LayerCount(), 2);
  QTest::mouseClick(Layers().DeleteLayerButton(), Qt::LeftButton);
  EXPECT_EQ(LayerCount(), 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  Choose("editUndo");
  Choose("editUndo");
  ASSERT_EQ(LayerCount(), 1);
  // New items go on the layer that is left.
  UID made = Item({400, 60, 500, 160});
  InterfacePtr<IPageItemLayer> madeLayer(Front(), made, UseDefaultIID());
  EXPECT_EQ(madeLayer->GetLayerUID(), Layer(0));
  Choose("editUndo");

  Choose("editUndo");
  EXPECT_EQ(LayerCount(), 2);
  EXPECT_EQ(RowNames(), (QStringList{"Layer 2", "Layer 1"}));
  EXPECT_TRUE(Front()->IsValidUID(goes));
  EXPECT_TRUE(Front()->IsValidUID(elsewhere));
  EXPECT_EQ(RootLinksetOf(goes), linkset);
  EXPECT_NE(PanelRow(goes), nullptr);
}

}  // namespace
