// The text colour swatch and the font list, B and I beside the text size:
// they show the selected text frames' colour and font, a swatch or font
// chosen goes to them through the host's set-text-style command (one undo
// step), drawn on the layout at once, and the in-place editor writes in the
// frame's font and colour over its fill.
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "app/studio/InPlaceTextEditor.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/StudioTools.h"
#include "app/studio/StudioWindow.h"
#include "app/studio/TextStyleBar.h"
#include "app/studio/TextStyles.h"
#include "host/drawing/FontFace.h"
#include "tests/studio/StudioFixture.h"

namespace {

using TextStyles::Colour;

class TextStyleBarTest : public StudioFixture {
 protected:
  QToolButton& Button() { return *Window().Tools().TextStyle().ColourButton(); }
  void Pick(const QString& entry) {
    QStringList shown;
    WhenMenuShows([&](QMenu* menu) {
      for (QAction* action : menu->actions()) shown << action->text();
      return entry;
    });
    QTest::mouseClick(&Button(), Qt::LeftButton);
    ASSERT_TRUE(shown.contains(entry)) << entry.toStdString();
  }
  FontFace FontOf(UID frame) { return TextStyles::Fonts(UIDList(UIDRef(Front(), frame))).at(0); }
  // Picks the next family in the font list, as the Down key does.
  void NextFamily() {
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    QComboBox& list = *Window().Tools().TextStyle().FontList();
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
  }
  QImage FrameShown(UID frame) {
    const PMRect r = BoundsOf(frame);
    return Canvas().grab().toImage().copy(QRect(On(PMPoint{r.left + 2, r.top + 2}), On(PMPoint{r.right - 2, r.bottom - 2})));
  }
  std::optional<Colour> ColourOf(UID item) { return TextStyles::SharedColour(UIDList(UIDRef(Front(), item))); }
  QImage Swatch() { return Button().icon().pixmap(16, 16).toImage(); }
  static QImage SwatchOf(std::optional<Colour> colour) {
    return TextStyleBar::IconOf(colour).pixmap(16, 16).toImage();
  }
  // The pixels of the frame's first line (24 points) drawn light: its text
  // on its dark fill.
  int LightPixelsIn(UID frame) {
    const QImage shown = Canvas().grab().toImage();
    const PMRect r = BoundsOf(frame);
    const QPoint from = On(PMPoint{r.left + 4, r.top + 8}), to = On(PMPoint{r.right - 8, r.top + 36});
    int light = 0;
    for (int y = from.y(); y < to.y(); ++y)
      for (int x = from.x(); x < to.x(); ++x)
        if (qGray(shown.pixel(x, y)) > 200) ++light;
    return light;
  }
};

// Dark text on a dark fill made white: the frame's text colour, drawn at
// once, one step "Text Colour", undone; a group's frames take it; mixed
// colours show a question mark; without a text frame the swatch is disabled.
TEST_F(TextStyleBarTest, ASwatchChosenColoursTheSelectedFrames) {
  const UID dark = Item({60, 60, 360, 160}, 0, PageItemKind::kTextFrame);
  const UID other = Item({60, 200, 360, 300}, 0, PageItemKind::kTextFrame);
  Item({60, 320, 160, 400});  // grouped with `other`
  RunScript(
      "var d = app.activeDocument, s = d.spreads[0].items;"
      "function at(top, left) { return s.filter(function (i) { return i.bounds[0] == left && i.bounds[1] == top; })[0]; }"
      "var dark = at(60, 60), other = at(200, 60), box = at(320, 60);"
      "d.setText(dark, 'Headline Headline'); d.setText(other, 'Body'); d.setFill([dark], '#202840'); d.setTextSize([dark], 24);"
      "d.group([other, box]);");
  Window().Refresh();
  EXPECT_FALSE(Button().isEnabled()) << "nothing selected";
  Click(On(dark));
  ASSERT_TRUE(Button().isEnabled());
  EXPECT_EQ(Swatch(), SwatchOf(Colour{}));
  EXPECT_EQ(LightPixelsIn(dark), 0) << "dark grey on the dark fill";
  Pick("White");
  EXPECT_EQ(ColourOf(dark), Colour::Of(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(Swatch(), SwatchOf(Colour::Of(0xFF, 0xFF, 0xFF)));
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Text Colour");
  EXPECT_GT(LightPixelsIn(dark), 20) << "the white text drawn at once";

  // The editor writes white over the frame's fill.
  QTest::mouseDClick(&Canvas(), Qt::LeftButton, {}, On(dark));
  InPlaceTextEditor& editor = Window().Tools().TextEditor();
  ASSERT_TRUE(editor.IsOpen());
  EXPECT_EQ(editor.palette().color(QPalette::Text), QColor(Qt::white));
  const QImage typed = editor.grab().toImage();
  EXPECT_LT(qGray(typed.pixel(typed.width() / 2, typed.height() - 4)), 80) << "over the dark fill";
  editor.Cancel();

  Choose("editUndo");
  EXPECT_EQ(ColourOf(dark), Colour{});
  EXPECT_EQ(LightPixelsIn(dark), 0);

  Click(On(other));  // the group
  Pick("Red");
  EXPECT_EQ(ColourOf(other), Colour::Of(0xD0, 0x31, 0x2D));
  Click(On(dark), Qt::ShiftModifier);
  EXPECT_EQ(Swatch(), SwatchOf(std::nullopt)) << "mixed";
  Click(On(PMPoint{700, 500}));
  EXPECT_FALSE(Button().isEnabled());
}

// Serif from the font list for one frame, drawn at once, one step "Font";
// B makes two frames of which one is bold both bold, then neither, each
// keeping its family; the editor writes in the frame's face.
TEST_F(TextStyleBarTest, AFontChosenGoesToTheSelectedFrames) {
  const UID a = Item({60, 60, 360, 160}, 0, PageItemKind::kTextFrame);
  const UID b = Item({60, 200, 360, 300}, 0, PageItemKind::kTextFrame);
  RunScript(
      "var d = app.activeDocument, s = d.spreads[0].items;"
      "s.forEach(function (f) { d.setText(f, 'Headline Headline'); }); d.setTextSize(s, 24);");
  TextStyleBar& bar = Window().Tools().TextStyle();
  Window().Refresh();
  EXPECT_FALSE(bar.FontList()->isEnabled()) << "nothing selected";
  Click(On(a));
  ASSERT_TRUE(bar.FontList()->isEnabled());
  EXPECT_EQ(bar.FontList()->currentText(), "Sans");
  const QImage sans = FrameShown(a);
  NextFamily();
  EXPECT_EQ(FontOf(a).family, FontFace::Family::kSerif);
  EXPECT_EQ(FontOf(b), FontFace{});
  EXPECT_EQ(Window().Action("editUndo")->text(), "&Undo Font");
  EXPECT_NE(FrameShown(a), sans) << "drawn in the serif at once";

  QTest::mouseClick(bar.BoldButton(), Qt::LeftButton);
  EXPECT_TRUE(FontOf(a).bold);
  EXPECT_TRUE(bar.BoldButton()->isChecked());
  Click(On(b), Qt::ShiftModifier);
  EXPECT_EQ(bar.FontList()->currentIndex(), -1) << "differing families show none";
  EXPECT_FALSE(bar.BoldButton()->isChecked()) << "not every frame is bold";
  QTest::mouseClick(bar.BoldButton(), Qt::LeftButton);
  EXPECT_EQ(FontOf(a), (FontFace{FontFace::Family::kSerif, true, false}));
  EXPECT_EQ(FontOf(b), (FontFace{FontFace::Family::kSans, true, false}));
  QTest::mouseClick(bar.BoldButton(), Qt::LeftButton);
  EXPECT_FALSE(FontOf(a).bold);
  EXPECT_FALSE(FontOf(b).bold);
  QTest::mouseClick(bar.ItalicButton(), Qt::LeftButton);
  EXPECT_TRUE(FontOf(a).italic && FontOf(b).italic);
  Choose("editUndo");
  EXPECT_FALSE(FontOf(a).italic || FontOf(b).italic);

  Click(On(PMPoint{700, 500}));
  QTest::mouseDClick(&Canvas(), Qt::LeftButton, {}, On(a));
  InPlaceTextEditor& editor = Window().Tools().TextEditor();
  ASSERT_TRUE(editor.IsOpen());
  EXPECT_EQ(editor.font().family(), "DejaVu Serif");
  editor.Cancel();
}

}  // namespace
