// The Fill and Stroke swatches beside the tools: they show the selection's
// paint, and a swatch chosen paints the selection through the host's
// set-paint command, one undo step, drawn on the layout at once.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "app/studio/ItemPaints.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/PaintBar.h"
#include "app/studio/StudioTools.h"
#include "app/studio/StudioWindow.h"
#include "host/core/InterfacePtr.h"
#include "host/layout/IHierarchy.h"
#include "tests/studio/StudioFixture.h"

namespace {

using ItemPaints::Paint;
using ItemPaints::Part;

class PaintBarTest : public StudioFixture {
 protected:
  PaintBar& Bar() { return Window().Tools().Paints(); }
  // Clicks the part's button and chooses `entry` from its swatches.
  void Pick(Part part, const QString& entry) {
    QStringList shown;
    WhenMenuShows([&](QMenu* menu) {
      for (QAction* action : menu->actions()) shown << action->text();
      return entry;
    });
    QTest::mouseClick(Bar().ButtonOf(part), Qt::LeftButton);
    ASSERT_TRUE(shown.contains(entry)) << entry.toStdString();
  }
  Paint PaintOf(UID item, Part part) {
    return ItemPaints::Shared(UIDList(UIDRef(Front(), item)), part).value_or(Paint::None());
  }
  // What the button's swatch shows, as an image to compare.
  QImage Swatch(Part part) { return Bar().ButtonOf(part)->icon().pixmap(16, 16).toImage(); }
  static QImage SwatchOf(std::optional<Paint> paint) { return PaintBar::IconOf(paint).pixmap(16, 16).toImage(); }
  QRgb ColourAt(UID item) { return Canvas().grab().toImage().pixel(On(item)); }
};

// Each swatch chosen for a selection paints its shapes and frames (a group's
// members), one undo step of the part's name; undo gives the look back.
TEST_F(PaintBarTest, ASwatchChosenPaintsTheSelection) {
  const UID box = Item({60, 60, 200, 200});
  const UID a = Item({260, 60, 320, 120}), b = Item({340, 60, 400, 120}, 0, PageItemKind::kOval);
  RunScript("var s = app.activeDocument.spreads[0]; app.activeDocument.group([s.items[1], s.items[2]]);");
  InterfacePtr<IHierarchy> member(Front(), a, UseDefaultIID());
  ASSERT_NE(member->GetParentUID(), Spread(0)) << "a and b are grouped";
  const Paint red = Paint::Colour(0xD0, 0x31, 0x2D), blue = Paint::Colour(0x2F, 0x6F, 0xD0);
  const struct {
    UID click;
    Part part;
    const char* entry;
    Paint paint;
    const char* undo;
  } cases[] = {
      {box, Part::kFill, "Red", red, "&Undo Set Fill"},
      {box, Part::kStroke, "None", Paint::None(), "&Undo Set Stroke"},
      {a, Part::kFill, "Blue", blue, "&Undo Set Fill"},  // the group, for both members
      {box, Part::kFill, "Layer Colour", Paint{}, "&Undo Set Fill"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    Click(On(c.click));
    const UIDList selected = Selected();
    const std::optional<Paint> before = ItemPaints::Shared(selected, c.part);
    const QRgb look = ColourAt(c.click);
    Pick(c.part, c.entry);
    EXPECT_EQ(ItemPaints::Shared(selected, c.part), c.paint);
    EXPECT_EQ(Swatch(c.part), SwatchOf(c.paint)) << "the button shows the paint";
    EXPECT_EQ(Window().Action("editUndo")->text(), c.undo);
    if (c.part == Part::kFill && c.paint.kind == Paint::Kind::kColour) {
      EXPECT_EQ(ColourAt(c.click), qRgb(c.paint.red, c.paint.green, c.paint.blue)) << "drawn at once";
    }
    Choose("editUndo");
    EXPECT_EQ(ItemPaints::Shared(selected, c.part), before);
    EXPECT_EQ(ColourAt(c.click), look);
    Choose("editRedo");
  }
  EXPECT_EQ(PaintOf(a, Part::kFill), blue);
  EXPECT_EQ(PaintOf(b, Part::kFill), blue);
}

// Without a selection the swatches are disabled; items of differing paints
// show a question mark; a button alone can't be painted.
TEST_F(PaintBarTest, TheSwatchesFollowTheSelection) {
  const UID a = Item({60, 60, 200, 200}), b = Item({260, 60, 400, 200});
  const UID button = Item({460, 60, 560, 100}, 0, PageItemKind::kButton);
  Window().Refresh();
  EXPECT_FALSE(Bar().ButtonOf(Part::kFill)->isEnabled());
  Click(On(a));
  EXPECT_TRUE(Bar().ButtonOf(Part::kFill)->isEnabled());
  EXPECT_EQ(Swatch(Part::kFill), SwatchOf(Paint{})) << "the layer's look";
  Pick(Part::kFill, "Green");
  Click(On(b), Qt::ShiftModifier);
  EXPECT_EQ(Swatch(Part::kFill), SwatchOf(std::nullopt)) << "mixed";
  EXPECT_EQ(Swatch(Part::kStroke), SwatchOf(Paint{})) << "the strokes are the same";
  Click(On(button));
  EXPECT_FALSE(Bar().ButtonOf(Part::kStroke)->isEnabled());
  Click(On(PMPoint{700, 500}));
  EXPECT_FALSE(Bar().ButtonOf(Part::kFill)->isEnabled());
}

}  // namespace
