// The text size field beside the fill and stroke: it shows the selected text
// frames' size, a size typed goes to the host's set-text-size command (one
// undo step), and the in-place editor writes in the frame's size.
#include <QAction>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTest>

#include <cmath>

#include "app/studio/InPlaceTextEditor.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/StudioTools.h"
#include "app/studio/StudioWindow.h"
#include "app/studio/TextSizeBar.h"
#include "app/studio/ViewTransform.h"
#include "host/core/InterfacePtr.h"
#include "host/layout/ITextFrame.h"
#include "tests/studio/StudioFixture.h"

namespace {

class TextSizeBarTest : public StudioFixture {
 protected:
  QDoubleSpinBox& Field() { return *Window().Tools().TextSize().Field(); }
  void TypeSize(const QString& size) {
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    QTest::mouseClick(&Field(), Qt::LeftButton);
    QTest::keyClick(&Field(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&Field(), size);
    QTest::keyClick(&Field(), Qt::Key_Return);
    QTest::qWait(20);  // Return gives the layout the focus once the field is done
  }
  double SizeOf(UID frame) {
    InterfacePtr<ITextFrame> text(Front(), frame, UseDefaultIID());
    return text->GetTextSize();
  }
};

TEST_F(TextSizeBarTest, ATypedSizeSizesTheSelectedFrames) {
  const UID a = Item({60, 60, 300, 160}, 0, PageItemKind::kTextFrame);
  const UID b = Item({60, 200, 300, 300}, 0, PageItemKind::kTextFrame);
  const UID box = Item({400, 60, 500, 160});
  Window().Refresh();
  EXPECT_FALSE(Field().isEnabled()) << "nothing selected";
  Click(On(a));
  ASSERT_TRUE(Field().isEnabled());
  EXPECT_EQ(Field().value(), 11);
  TypeSize("24");
  EXPECT_EQ(SizeOf(a), 24);
  EXPECT_EQ(SizeOf(b), 11);
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Text Size");
  Click(On(b), Qt::ShiftModifier);
  EXPECT_EQ(Field().text().trimmed(), "") << "differing sizes show none";
  TypeSize("9.5");
  EXPECT_EQ(SizeOf(a), 9.5);
  EXPECT_EQ(SizeOf(b), 9.5);
  Choose("editUndo");
  EXPECT_EQ(SizeOf(a), 24);
  EXPECT_EQ(SizeOf(b), 11);
  Click(On(box));
  EXPECT_FALSE(Field().isEnabled()) << "no text frame selected";

  // The editor over a frame writes in its size.
  Click(On(PMPoint{700, 500}));
  QTest::mouseDClick(&Canvas(), Qt::LeftButton, {}, On(a));
  InPlaceTextEditor& editor = Window().Tools().TextEditor();
  ASSERT_TRUE(editor.IsOpen());
  EXPECT_EQ(editor.font().pixelSize(), static_cast<int>(std::lround(std::max(10.0, 24 * Canvas().View().Scale()))));
  editor.Cancel();
}

}  // namespace
