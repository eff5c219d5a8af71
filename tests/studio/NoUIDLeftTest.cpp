// A document whose UIDs have run out: whatever would make an object (a
// drawing tool, Duplicate, Paste, Add Spread, Group, a new linkset from the
// panel) is not done, and the window says why in a message box and the
// status bar, with the document as it was.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <fstream>

#include "app/studio/LayoutCanvas.h"
#include "app/studio/PanelDock.h"
#include "app/studio/StudioWindow.h"
#include "host/db/DocumentFile.h"
#include "host/db/IDataBase.h"
#include "tests/studio/StudioFixture.h"

namespace {

class NoUIDLeftTest : public StudioFixture {
 protected:
  void SetUp() override {
    StudioFixture::SetUp();
    IDataBase* made = NewDocument({.spreads = 1});
    a_ = AddItem(made, SpreadUID(made, 0), PageItemKind::kRectangle, {60, 60, 160, 160});
    b_ = AddItem(made, SpreadUID(made, 0), PageItemKind::kOval, {200, 60, 300, 160});
    // The same document as a file whose next UID is the last one.
    std::vector<uchar> bytes = DocumentFile::Encode(*made);
    for (int i = 0; i < 4; ++i) bytes[12 + i] = static_cast<uchar>(kLastUID.Get() >> (8 * i));
    DocumentFile::RepairChecksum(bytes);
    std::string path = TempPath("full.linksets");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(Window().OpenDocument(QString::fromStdString(path)));
    a_ = Canvas().TopLevelItems()[0];
    b_ = Canvas().TopLevelItems()[1];
    // The last UID goes to one more item; after it none is left.
    Item({60, 300, 160, 400});
    ASSERT_EQ(Front()->NextUID(), kNoUIDLeft);
  }

  // Runs `gesture`, which should be refused: answers the message box's text
  // (closing it), and checks that nothing changed and the status bar says it.
  QString Refused(const std::function<void()>& gesture) {
    std::vector<uchar> before = Content(Front());
    int32 steps = session_->HistoryFor(Front())->UndoCount();
    QString text;
    WhenDialogShows([&text](QMessageBox* box) {
      text = box->text();
      box->accept();
    });
    gesture();
    for (int waited = 0; text.isEmpty() && waited < 3000; waited += 20) QTest::qWait(20);
    EXPECT_EQ(Content(Front()), before) << "the document changed";
    EXPECT_EQ(session_->HistoryFor(Front())->UndoCount(), steps);
    EXPECT_EQ(Window().statusBar()->currentMessage(), text);
    return text;
  }

  UID a_, b_;
};

const char* kNoUIDLeftText = "The change was not made: the document has no UID left for a new object.";

TEST_F(NoUIDLeftTest, MakingAnObjectIsRefusedWithTheReason) {
  struct Case {
    const char* name;
    std::function<void()> gesture;
  };
  const Case cases[] = {
      {"rectangle tool",
       [this] {
         Canvas().setFocus();
         QTest::keyClick(&Canvas(), Qt::Key_M);
         Drag(On(PMPoint{400, 400}), On(PMPoint{500, 500}));
         QTest::keyClick(&Canvas(), Qt::Key_V);
       }},
      {"duplicate",
       [this] {
         Click(On(a_));
         Choose("editDuplicate");
       }},
      {"paste",
       [this] {
         Click(On(a_));
         Choose("editCopy");
         Choose("editPaste");
       }},
      {"new linkset from the panel",
       [this] {
         Click(On(a_));
         Click(On(b_), Qt::ShiftModifier);
         Window().Panels().at(0)->Buttons().at(0)->click();
       }},
      {"add spread", [this] { Choose("spreadAdd"); }},
      {"group",
       [this] {
         Click(On(a_));
         Click(On(b_), Qt::ShiftModifier);
         Choose("editGroup");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Refused(c.gesture), kNoUIDLeftText);
  }
}

TEST_F(NoUIDLeftTest, AScriptsFailureIsLeftToTheScript) {
  bool shown = false;
  WhenDialogShows([&shown](QMessageBox* box) {
    shown = true;
    box->accept();
  });
  RunScript("try { app.activeDocument.spreads[0].addItem({type: 'rectangle', bounds: [0, 0, 9, 9]}); } catch (e) {}");
  QTest::qWait(200);
  EXPECT_FALSE(shown);
}

}  // namespace
