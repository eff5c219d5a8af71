// The File menu as users expect it: Save As adds the extension, Ctrl+Shift+S
// is Save As, opening an open
// file brings it to the front, Revert goes back to the saved file after
// asking, and Open Recent lists what was opened and saved.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

#include "app/studio/InPlaceTextEditor.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/RecentFiles.h"
#include "app/studio/StudioTools.h"
#include "app/studio/StudioWindow.h"
#include "host/layout/ITextFrame.h"
#include "host/layout/TextModel.h"
#include "tests/studio/StudioFixture.h"

namespace {

class FileCommandsTest : public StudioFixture {
 protected:
  QString Path(const char* name) { return QString::fromStdString(TempPath(name)); }

  struct Proposal {
    QString folder, name, question;
  };
  // Ctrl+Shift+S on the layout opens the save dialog; `typed` replaces the
  // proposed name, then Save is clicked. Answers the folder and the name the
  // dialog proposed.
  Proposal SaveAsThroughTheDialog(const QString& typed) {
    Proposal proposal;
    bool shown = false;
    auto question = std::make_shared<QString>();
    auto answer = [&](QFileDialog* dialog) {
      shown = true;
      proposal.folder = dialog->directory().absolutePath();
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
      if (!name || !buttons) return dialog->reject();
      proposal.name = name->text();
      // The user sees the folder's files before typing (the dialog selects
      // the proposed file once its list has loaded, which would win over a
      // name typed before).
      auto* files = dialog->findChild<QFileSystemModel*>();
      for (int waited = 0; files && files->rowCount(files->index(proposal.folder)) == 0 && waited < 5000; waited += 20)
        QTest::qWait(20);
      QTest::qWait(50);
      // The user types into the name box, which has the focus (the dialog
      // fills the box from its file list only while it hasn't).
      dialog->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
      name->setFocus();
      name->selectAll();
      QTest::keyClicks(name, typed);
      QTest::qWait(50);
      EXPECT_EQ(name->text(), typed);
      // A question the dialog asks (it should ask none) is recorded and
      // answered No, so that the test can't hang in it.
      WhenDialogShows([question](QMessageBox* box) {
        *question = box->text();
        box->reject();
      });
      // Clicked rather than Return, which the name's completer may take.
      for (QAbstractButton* button : buttons->buttons())
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) button->click();
      if (dialog->isVisible()) dialog->reject();  // it didn't take the name
    };
    WhenFileDialogShows(answer);
    // Without a window manager the window isn't made active again after a
    // dialog by itself.
    Window().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
    QTest::keyClick(&Canvas(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(shown) << "Ctrl+Shift+S showed no file dialog";
    proposal.question = *question;
    return proposal;
  }
};

TEST_F(FileCommandsTest, SaveAsProposesTheDocumentsNameAndFolderAndAddsTheExtension) {
  Item({60, 60, 160, 160});
  EXPECT_EQ(Window().Action("fileSaveAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  ASSERT_TRUE(QDir().mkpath(Path("folder")));
  ASSERT_TRUE(Window().SaveDocumentAs(Path("folder/first.linksets")));

  Proposal proposal = SaveAsThroughTheDialog("second");
  EXPECT_EQ(proposal.folder, Path("folder"));
  EXPECT_EQ(proposal.name, "first.linksets");
  EXPECT_EQ(proposal.question, "");
  EXPECT_TRUE(QFileInfo::exists(Path("folder/second.linksets")));
  EXPECT_FALSE(QFileInfo::exists(Path("folder/second")));
  EXPECT_EQ(session_->PathOf(Front()), TempPath("folder/second.linksets"));
  EXPECT_TRUE(Window().windowTitle().startsWith("second.linksets"));

  // A new document proposes "Untitled.linksets" in the folder of the last one.
  Choose("fileNew");
  proposal = SaveAsThroughTheDialog("third");
  EXPECT_EQ(proposal.folder, Path("folder"));
  EXPECT_EQ(proposal.name, "Untitled.linksets");
  EXPECT_EQ(proposal.question, "");
  EXPECT_EQ(session_->PathOf(Front()), TempPath("folder/third.linksets"));

  // Another extension is kept; a path given in full gets the extension too.
  ASSERT_TRUE(Window().SaveDocumentAs(Path("old.lnk")));
  EXPECT_TRUE(QFileInfo::exists(Path("old.lnk")));
  ASSERT_TRUE(Window().SaveDocumentAs(Path("fourth")));
  EXPECT_TRUE(QFileInfo::exists(Path("fourth.linksets")));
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

// Text typed into the in-place editor and not yet ended is part of the
// document the user saves or closes: Save writes it (the window then shows
// no unsaved change), and Close asks about it before the document goes.
TEST_F(FileCommandsTest, TextBeingTypedIsSavedAndClosedWithTheDocument) {
  for (const char* command : {"fileSave", "fileClose"}) {
    SCOPED_TRACE(command);
    if (!Front()) Window().NewDocument();
    UID frame = Item({60, 60, 300, 120}, 0, PageItemKind::kTextFrame);
    const QString path = Path((std::string(command) + ".linksets").c_str());
    ASSERT_TRUE(Window().SaveDocumentAs(path));
    Click(On(frame));
    QTest::mouseDClick(&Canvas(), Qt::LeftButton, {}, On(frame));
    InPlaceTextEditor& editor = Window().Tools().TextEditor();
    ASSERT_TRUE(editor.IsOpen());
    QTest::keyClicks(&editor, "Kept words");
    bool asked = false;
    WhenDialogShows([&](QMessageBox* box) {
      asked = true;
      Press(box, "Save");
    });
    Choose(command);
    EXPECT_FALSE(editor.IsOpen());
    EXPECT_EQ(asked, std::string(command) == "fileClose");
    if (Front()) {
      EXPECT_FALSE(Front()->IsModified());
      EXPECT_FALSE(Window().isWindowModified());
      Window().CloseDocument();
    }
    std::string error;
    IDataBase* saved = session_->OpenDocument(path.toStdString(), &error);
    ASSERT_NE(saved, nullptr) << error;
    InterfacePtr<ITextFrame> text(saved, frame, UseDefaultIID());
    ASSERT_TRUE(text && text->GetTextModel());
    EXPECT_EQ(text->GetTextModel()->UTF8(), "Kept words");
    session_->CloseDocument(saved);
    Window().Refresh();
  }
}

// After Revert the file shows as the document did: its spread, zoom and
// scroll position.
TEST_F(FileCommandsTest, RevertKeepsTheView) {
  RunScript("app.activeDocument.addSpread();");
  Item({60, 60, 160, 160}, 1);
  ASSERT_TRUE(Window().SaveDocumentAs(Path("view.linksets")));
  Window().SpreadList()->setCurrentRow(1);
  UID shown = Canvas().ShownSpread();
  ASSERT_EQ(shown, Spread(1));
  Canvas().SetZoom(2);
  Canvas().ScrollBy({-40, -30});
  Item({200, 60, 300, 160}, 1);
  PMPoint topLeft = Canvas().View().TopLeft();
  WhenDialogShows([](QMessageBox* box) { Press(box, "Revert"); });
  Choose("fileRevert");
  EXPECT_EQ(Canvas().ShownSpread(), shown);
  EXPECT_DOUBLE_EQ(Canvas().View().Zoom(), 2);
  EXPECT_EQ(Canvas().View().TopLeft(), topLeft);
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

// Two new documents, or two files of the same name, read apart in the Window
// menu and the title.
TEST_F(FileCommandsTest, TheWindowMenuTellsOpenDocumentsApart) {
  auto documentEntries = [this] {
    auto* menu = Window().findChild<QMenu*>("windowMenu");
    emit menu->aboutToShow();
    QStringList entries;
    bool documents = false;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) documents = true;
      else if (documents) entries << action->text();
    }
    return entries;
  };
  Choose("fileNew");
  EXPECT_EQ(documentEntries(), (QStringList{"Untitled", "Untitled 2"}));
  EXPECT_TRUE(Window().windowTitle().startsWith("Untitled 2"));

  ASSERT_TRUE(QDir().mkpath(Path("a")) && QDir().mkpath(Path("b")));
  ASSERT_TRUE(Window().SaveDocumentAs(Path("b/story & notes.linksets")));
  Choose("fileNew");  // takes the number the saved one gave back
  EXPECT_EQ(documentEntries(), (QStringList{"Untitled", "story && notes.linksets", "Untitled 2"}));
  ASSERT_TRUE(Window().SaveDocumentAs(Path("a/story & notes.linksets")));
  EXPECT_EQ(documentEntries(), (QStringList{"Untitled", "story && notes.linksets (" + Path("b") + ")",
                                            "story && notes.linksets (" + Path("a") + ")"}));
  ASSERT_TRUE(Window().CloseDocument());
  EXPECT_EQ(documentEntries(), (QStringList{"Untitled", "story && notes.linksets"}));
}

// Text being typed when the window goes is not lost: closing the window
// asks about it with the document (Cancel keeps both), and a window that
// goes without closing (a run that ends after its screenshot) leaves it in
// the document, which stays open in the session, as one undo step.
TEST_F(FileCommandsTest, TextBeingTypedWhenTheWindowGoesIsKept) {
  UID frame = Item({60, 60, 300, 120}, 0, PageItemKind::kTextFrame);
  auto text = [&] {
    InterfacePtr<ITextFrame> frameText(Front(), frame, UseDefaultIID());
    return frameText && frameText->GetTextModel() ? frameText->GetTextModel()->UTF8() : std::string("(no text)");
  };
  auto type = [&](const char* words) {
    Click(On(frame));
    QTest::mouseDClick(&Canvas(), Qt::LeftButton, {}, On(frame));
    InPlaceTextEditor& editor = Window().Tools().TextEditor();
    ASSERT_TRUE(editor.IsOpen());
    QTest::keyClicks(&editor, words);
  };
  type("Kept words");
  bool asked = false;
  WhenDialogShows([&](QMessageBox* box) {
    asked = true;
    Press(box, "Cancel");
  });
  EXPECT_FALSE(Window().close());
  EXPECT_TRUE(asked);
  EXPECT_TRUE(Window().isVisible());
  EXPECT_FALSE(Window().Tools().TextEditor().IsOpen());
  EXPECT_EQ(text(), "Kept words");

  type("Last words");
  IDataBase* db = Front();
  const int32 steps = session_->HistoryFor(db)->UndoCount();
  run_.reset();
  ASSERT_EQ(session_->FrontDocument(), db);
  EXPECT_EQ(text(), "Last words");
  EXPECT_EQ(session_->HistoryFor(db)->UndoCount(), steps + 1);
  run_ = std::make_unique<StudioRun>(*session_);  // for the fixture's end
}

}  // namespace
