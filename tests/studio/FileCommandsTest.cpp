// The File menu as users expect it: Save As adds the extension, Ctrl+Shift+S
// is Save As, opening an open
// file brings it to the front, Revert goes back to the saved file after
// asking, and Open Recent lists what was opened and saved.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "app/studio/RecentFiles.h"
#include "app/studio/StudioWindow.h"
#include "tests/studio/StudioFixture.h"

namespace {

class FileCommandsTest : public StudioFixture {
 protected:
  QString Path(const char* name) { return QString::fromStdString(TempPath(name)); }
};

TEST_F(FileCommandsTest, SaveAsAddsTheExtensionToANameWithoutOne) {
  Item({60, 60, 160, 160});
  EXPECT_EQ(Window().Action("fileSaveAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  ASSERT_TRUE(Window().SaveDocumentAs(Path("second")));
  EXPECT_TRUE(QFileInfo::exists(Path("second.linksets")));
  EXPECT_FALSE(QFileInfo::exists(Path("second")));
  EXPECT_EQ(session_->PathOf(Front()), TempPath("second.linksets"));
  EXPECT_TRUE(Window().windowTitle().startsWith("second.linksets"));
  // Another extension is kept.
  ASSERT_TRUE(Window().SaveDocumentAs(Path("old.lnk")));
  EXPECT_TRUE(QFileInfo::exists(Path("old.lnk")));
}

TEST_F(FileCommandsTest, OpeningAnOpenFileBringsItToTheFront) {
  ASSERT_TRUE(Window().SaveDocumentAs(Path("open.linksets")));
  IDataBase* first = Front();
  Choose("fileNew");
  ASSERT_NE(Front(), first);
  ASSERT_TRUE(Window().OpenDocument(Path("open.linksets")));
  EXPECT_EQ(Front(), first);
  EXPECT_EQ(session_->Documents().size(), 2u);
  // Named another way, it is still the same file.
  ASSERT_TRUE(Window().OpenDocument(QString::fromStdString(TempPath(".")) + "/./open.linksets"));
  EXPECT_EQ(session_->Documents().size(), 2u);
}

TEST_F(FileCommandsTest, RevertGoesBackToTheSavedFileAfterAsking) {
  Item({60, 60, 160, 160});
  ASSERT_TRUE(Window().SaveDocumentAs(Path("revert.linksets")));
  std::vector<uchar> saved = Content(Front());
  EXPECT_FALSE(Window().Action("fileRevert")->isEnabled()) << "nothing to revert";
  Item({200, 60, 300, 160});
  ASSERT_TRUE(Window().Action("fileRevert")->isEnabled());

  WhenDialogShows([](QMessageBox* box) { Press(box, "Cancel"); });
  Choose("fileRevert");
  EXPECT_NE(Content(Front()), saved);

  QString question;
  WhenDialogShows([&](QMessageBox* box) {
    question = box->text();
    Press(box, "Revert");
  });
  Choose("fileRevert");
  EXPECT_EQ(question, "Revert revert.linksets to its saved version?");
  EXPECT_EQ(Content(Front()), saved);
  EXPECT_FALSE(Front()->IsModified());
  EXPECT_EQ(session_->Documents().size(), 1u);
  EXPECT_EQ(session_->PathOf(Front()), TempPath("revert.linksets"));
  EXPECT_FALSE(Window().isWindowModified());
}

TEST_F(FileCommandsTest, OpenRecentListsSavedAndOpenedFilesNewestFirst) {
  RecentFiles::Clear();
  ASSERT_TRUE(Window().SaveDocumentAs(Path("one.linksets")));
  Choose("fileNew");
  ASSERT_TRUE(Window().SaveDocumentAs(Path("two.linksets")));
  EXPECT_EQ(RecentFiles::List(), (QStringList{Path("two.linksets"), Path("one.linksets")}));

  ASSERT_TRUE(Window().CloseDocument());
  ASSERT_TRUE(Window().CloseDocument());
  auto* recent = Window().findChild<QMenu*>("fileOpenRecent");
  ASSERT_NE(recent, nullptr);
  emit recent->aboutToShow();
  QStringList entries;
  for (QAction* action : recent->actions()) entries << action->text();
  ASSERT_GE(entries.size(), 2);
  EXPECT_EQ(entries.mid(0, 2), (QStringList{"two.linksets", "one.linksets"}));
  recent->actions().at(1)->trigger();
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(session_->PathOf(Front()), TempPath("one.linksets"));
  EXPECT_EQ(RecentFiles::List().first(), Path("one.linksets"));
}

TEST_F(FileCommandsTest, TheClosePromptsButtonsHaveTheirMnemonics) {
  Item({60, 60, 160, 160});
  QStringList buttons;
  WhenDialogShows([&](QMessageBox* box) {
    for (QAbstractButton* button : box->buttons()) buttons << button->text();
    QTest::keyClick(box, Qt::Key_Escape);
  });
  EXPECT_FALSE(Window().CloseDocument());
  EXPECT_TRUE(buttons.contains("&Save") && buttons.contains("Do&n't Save") && buttons.contains("&Cancel"))
      << buttons.join(", ").toStdString();
  EXPECT_NE(Front(), nullptr) << "Escape cancels";
}

}  // namespace
