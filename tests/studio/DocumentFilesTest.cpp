// The File menu over the host's documents: saving and opening keep what the
// document holds, unsaved changes are asked about before closing, and a file
// that can't be read is reported without opening anything.
#include <QMessageBox>

#include <fstream>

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
