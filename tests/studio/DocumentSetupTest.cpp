// The page size in the studio: File > New with Page Size... makes a document
// of the size chosen, File > Document Setup... changes the front document's
// (one undo step, items keeping their place on their pages), Cancel changes
// nothing.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "app/studio/LayoutCanvas.h"
#include "app/studio/StudioWindow.h"
#include "host/layout/IPageSize.h"
#include "host/session/Session.h"
#include "tests/studio/StudioFixture.h"

namespace {

class DocumentSetupTest : public StudioFixture {
 protected:
  // Calls `answer` with the page-size dialog once it is up; it must close it.
  void WhenSizeAsked(std::function<void(QDialog*)> answer) {
    auto* poll = new QTimer(&Window());
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || dialog->objectName() != "pageSizeDialog" || !dialog->isVisible()) return;
      poll->stop();
      poll->deleteLater();
      answer(dialog);
    });
    poll->start();
  }
  static void Type(QDialog* dialog, PMReal width, PMReal height) {
    dialog->findChild<QDoubleSpinBox*>("pageWidth")->setValue(width);
    dialog->findChild<QDoubleSpinBox*>("pageHeight")->setValue(height);
  }
};

// A preset, a swap and typed values, each answered with OK or Cancel.
TEST_F(DocumentSetupTest, DocumentSetupChangesThePageSizeAsOneStep) {
  const UID item = Item({700, 100, 800, 200});  // on the second page
  const PMRect before = BoundsOf(item);
  const struct {
    std::function<void(QDialog*)> answer;
    bool accepted;
    PMReal width, height;
    const char* preset;
  } cases[] = {
      {[](QDialog* d) {
         auto* preset = d->findChild<QComboBox*>("pageSizePreset");
         preset->setCurrentIndex(preset->findText("A4"));
         emit preset->activated(preset->currentIndex());
       },
       true, 595.28, 841.89, "A4"},
      {[](QDialog* d) { d->findChild<QPushButton*>("pageSizeSwap")->click(); }, true, 792, 612, "Letter"},
      {[](QDialog* d) { Type(d, 500, 500); }, true, 500, 500, "Custom"},
      {[](QDialog* d) { Type(d, 300, 300); }, false, ISpread::kPageWidth, ISpread::kPageHeight, "Custom"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.preset);
    QString shownPreset;
    WhenSizeAsked([&](QDialog* dialog) {
      c.answer(dialog);
      shownPreset = dialog->findChild<QComboBox*>("pageSizePreset")->currentText();
      c.accepted ? dialog->accept() : dialog->reject();
    });
    Choose("fileDocumentSetup");
    EXPECT_EQ(shownPreset.toStdString(), c.preset);
    const PageDimensions size = PageSizeOf(Front());
    EXPECT_DOUBLE_EQ(size.width, c.width);
    EXPECT_DOUBLE_EQ(size.height, c.height);
    if (!c.accepted) continue;
    EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Page Size");
    EXPECT_DOUBLE_EQ(BoundsOf(item).left - before.left, c.width - ISpread::kPageWidth) << "it stays on its page";
    Choose("editUndo");
    EXPECT_EQ(BoundsOf(item), before);
    EXPECT_DOUBLE_EQ(PageSizeOf(Front()).width, ISpread::kPageWidth);
  }
}

TEST_F(DocumentSetupTest, NewWithPageSizeMakesADocumentOfThatSize) {
  IDataBase* first = Front();
  WhenSizeAsked([](QDialog* dialog) {
    Type(dialog, 420, 595);
    dialog->accept();
  });
  Choose("fileNewWithPageSize");
  ASSERT_NE(Front(), first);
  EXPECT_DOUBLE_EQ(PageSizeOf(Front()).width, 420);
  EXPECT_DOUBLE_EQ(PageSizeOf(Front()).height, 595);
  EXPECT_FALSE(Front()->IsModified());
  const std::size_t open = session_->Documents().size();
  WhenSizeAsked([](QDialog* dialog) { dialog->reject(); });
  Choose("fileNewWithPageSize");
  EXPECT_EQ(session_->Documents().size(), open) << "Cancel makes no document";
}

}  // namespace
