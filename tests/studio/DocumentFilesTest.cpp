// The File menu over the host's documents: saving and opening keep what the
// document holds, unsaved changes are asked about before closing, a file
// opened again shows its panel's rows opened as they were, and a file that
// can't be read is reported without opening anything.
#include <QApplication>
#include <QMessageBox>
#include <QTreeWidget>

#include <fstream>

#include "app/studio/PanelDock.h"
#include "app/studio/StudioWindow.h"
#include "tests/studio/StudioFixture.h"

namespace {

using DocumentFilesTest = StudioFixture;

TEST_F(DocumentFilesTest, SavedDocumentsOpenAgainWithTheirLinksets) {
  Item({60, 60, 160, 160});
  Item({200, 60, 300, 160});
  RunScript(
      "var s = app.activeDocument.spreads[0];"
      "app.select([s.items[0], s.items[1]]); app.createLinkset();");
  std::vector<uchar> content = Content(Front());
  QString path = QString::fromStdString(TempPath("saved.linksets"));
  EXPECT_TRUE(Window().isWindowModified());
  ASSERT_TRUE(Window().SaveDocumentAs(path));
  EXPECT_FALSE(Front()->IsModified());
  EXPECT_TRUE(Window().windowTitle().startsWith("saved.linksets"));

  ASSERT_TRUE(Window().CloseDocument());  // unmodified: nothing asked
  EXPECT_EQ(Front(), nullptr);
  EXPECT_FALSE(Window().Action("fileSave")->isEnabled());
  ASSERT_TRUE(Window().OpenDocument(path));
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Content(Front()), content);
  EXPECT_EQ(LinksetCount(), 1);
}

// The rows the user opened in the Linksets panel are open again when the
// file is opened again in the same session (or reverted); another file's
// rows are not touched.
TEST_F(DocumentFilesTest, AFileOpenedAgainShowsThePanelRowsOpenedAsTheyWere) {
  Item({60, 60, 160, 160});
  Item({200, 60, 300, 160});
  Item({60, 300, 160, 400});
  RunScript(
      "var d = app.activeDocument, s = d.spreads[0]; d.addSpread();"
      "app.select([s.items[0], s.items[1]]); app.createLinkset();"
      "app.select([s.items[0], s.items[2]]); app.createLinkset(); app.select([]);");
  QString path = QString::fromStdString(TempPath("rows.linksets"));
  ASSERT_TRUE(Window().SaveDocumentAs(path));
  QTreeWidget& tree = *Window().Panels().at(0)->Tree();
  // Rows: "Spread 1" > "Linkset 2" > "Linkset 1", and "Spread 2".
  auto open = [&] {
    QStringList rows;
    std::function<void(QTreeWidgetItem*)> add = [&](QTreeWidgetItem* item) {
      if (item->isExpanded()) rows << item->text(0);
      for (int i = 0; i < item->childCount(); ++i) add(item->child(i));
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i) add(tree.topLevelItem(i));
    return rows;
  };
  auto expand = [&](QTreeWidgetItem* item) {
    ASSERT_NE(item, nullptr);
    tree.expandItem(item);
    QApplication::processEvents();
  };
  expand(tree.topLevelItem(0));
  expand(tree.topLevelItem(0)->child(0));
  expand(tree.topLevelItem(0)->child(0)->child(1));
  const QStringList opened({"Spread 1", "Linkset 2", "Linkset 1"});
  ASSERT_EQ(open(), opened);

  ASSERT_TRUE(Window().CloseDocument());
  ASSERT_TRUE(Window().NewDocument());
  EXPECT_EQ(open(), QStringList());
  ASSERT_TRUE(Window().OpenDocument(path));
  EXPECT_EQ(open(), opened);

  tree.collapseItem(tree.topLevelItem(0)->child(0));  // Linkset 2, with Linkset 1 inside it open
  QApplication::processEvents();
  RunScript("app.activeDocument.addSpread();");  // a change to revert
  WhenDialogShows([](QMessageBox* box) { Press(box, "Revert"); });
  ASSERT_TRUE(Window().RevertDocument());
  EXPECT_EQ(open(), QStringList({"Spread 1"}));
}

TEST_F(DocumentFilesTest, UndoingBackToTheSavedStateTakesTheModifiedMarkerAway) {
  UID item = Item({60, 60, 160, 160});
  ASSERT_TRUE(Window().SaveDocumentAs(QString::fromStdString(TempPath("saved.linksets"))));
  EXPECT_FALSE(Window().isWindowModified());
  Click(On(item));
  Drag(On(item), On(item) + QPoint(40, 0));
  EXPECT_TRUE(Window().isWindowModified());
  Choose("editUndo");
  EXPECT_FALSE(Window().isWindowModified());
  EXPECT_FALSE(Front()->IsModified());
  bool asked = false;
  WhenDialogShows([&](QMessageBox* box) {
    asked = true;
    Press(box, "Cancel");
  });
  EXPECT_TRUE(Window().CloseDocument());
  EXPECT_FALSE(asked) << "closing asked about changes that were undone";
}

TEST_F(DocumentFilesTest, ClosingAskesAboutUnsavedChanges) {
  Item({60, 60, 160, 160});
  WhenDialogShows([](QMessageBox* box) { Press(box, "Cancel"); });
  EXPECT_FALSE(Window().CloseDocument());
  EXPECT_NE(Front(), nullptr);

  WhenDialogShows([](QMessageBox* box) { Press(box, "Don't Save"); });
  EXPECT_TRUE(Window().CloseDocument());
  EXPECT_EQ(Front(), nullptr);
}

TEST_F(DocumentFilesTest, AFileThatCantBeReadOpensNothing) {
  std::string path = TempPath("damaged.linksets");
  std::ofstream(path) << "not a document";
  IDataBase* before = Front();
  QString message;
  WhenDialogShows([&](QMessageBox* box) {
    message = box->text();
    box->accept();
  });
  EXPECT_FALSE(Window().OpenDocument(QString::fromStdString(path)));
  EXPECT_TRUE(message.contains("damaged.linksets")) << message.toStdString();
  EXPECT_EQ(session_->Documents().size(), 1u);
  EXPECT_EQ(Front(), before);
}

}  // namespace
