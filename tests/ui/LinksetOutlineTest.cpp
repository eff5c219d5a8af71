// Linkset outlines on the layout: each drawn member strokes the bounds of its
// outermost linkset, line width 0, in the active layer's colour.
#include "host/drawing/DrawEventData.h"
#include "host/drawing/RecordingPort.h"
#include "host/drawing/SpreadDrawing.h"
#include "host/layout/ILayerColor.h"
#include "host/layout/ILayerList.h"
#include "tests/ui/DocumentTrackingFixture.h"

namespace {

class LinksetOutlineTest : public DocumentTrackingFixture {
 protected:
  // Draws the first spread into a recording port and returns the strokes. Page item content is
  // switched off, so that the items' own strokes do not mix with those made by the draw event
  // handlers. The port is told the current item before each draw event, which lets a test see
  // which item a stroke belongs to.
  std::vector<RecordedStroke> Strokes(uint32 flags = 0) {
    RecordingPort port;
    SpreadDrawingOptions options;
    options.drawContent = false;
    options.drawFlags = flags;
    options.beforeDrawEvent = [&](UID item) { port.SetItem(item); };
    EXPECT_TRUE(SpreadDrawing::Draw(db_, s1_, &port, &session_->DrawEvents().Dispatcher(), options));
    return port.Strokes();
  }
  static PMRect R(PMReal l, PMReal t, PMReal r, PMReal b) { return {l, t, r, b}; }
};

TEST_F(LinksetOutlineTest, EveryMemberStrokesTheOutermostLinksetsBounds) {
  UID a = Item(s1_, R(10, 10, 110, 110)), b = Item(s1_, R(200, 50, 300, 400)), c = Item(s1_, R(20, 300, 60, 500));
  // This item lies outside the linkset's bounds, so counting it by mistake would move the right
  // edge from 300 to 450.
  UID free = Item(s1_, R(400, 400, 450, 450));
  UID inner = Create({c}, s1_);
  Create({a, b, inner}, s1_);
  InterfacePtr<ILayerList> layers(db_, kDocumentRootUID, UseDefaultIID());
  InterfacePtr<ILayerColor> color(db_, layers->GetNthLayerUID(0), UseDefaultIID());
  // These values are exact in binary floating point, so the colour can be compared with plain
  // equality below.
  color->SetRGB({0.25, 0.5, 0.75});

  std::vector<RecordedStroke> strokes = Strokes();
  ASSERT_EQ(strokes.size(), 3u) << "one outline per member drawn, none for the free item";
  for (const RecordedStroke& stroke : strokes) {
    EXPECT_NE(stroke.item, free);
    // The left and top 10 come from a, the right 300 from b, and the bottom 500 from c, which
    // belongs only through the inner linkset. The stroke for c uses this rectangle too, not its
    // own bounds.
    EXPECT_EQ(stroke.rect, R(10, 10, 300, 500)) << "the outermost linkset, also for the nested member";
    EXPECT_EQ(stroke.width, 0.0);
    EXPECT_EQ((std::vector<PMReal>{stroke.rgb[0], stroke.rgb[1], stroke.rgb[2]}),
              (std::vector<PMReal>{0.25, 0.5, 0.75}));
  }
}

TEST_F(LinksetOutlineTest, OutputDrawingAndHiddenAdornmentsGetNoOutline) {
  Create({Item(s1_), Item(s1_)}, s1_);
  // Either flag alone is enough to suppress the outlines.
  EXPECT_TRUE(Strokes(kDrawFlagOutput).empty());
  EXPECT_TRUE(Strokes(kDrawFlagNoAdornments).empty());
  EXPECT_EQ(Strokes().size(), 2u) << "shown again without the flag";
}

TEST_F(LinksetOutlineTest, ItemsInNoLinksetGetNoOutline) {
  Item(s1_);
  Item(s1_);
  EXPECT_TRUE(Strokes().empty());
}

}  // namespace
