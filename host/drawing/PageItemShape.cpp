// The host's drawing of page items by kind: shapes filled and outlined in
// their layer's colours, frames with their frame edges and contents, text
// frames with their text wrapped at the frame's width, buttons with a label.
// A text frame's text is in its own colour and font when it has them.
// An item's own fill and stroke (IItemPaint) take the place of its layer's
// look: the fill inside a closed shape or a frame (under a frame's picture
// and text), the stroke on its outline, a frame's edge and cross, a point's
// dot; "none" leaves that part out.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/CPMUnknown.h"
#include "host/core/HostObject.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/db/IDataBase.h"
#include "host/drawing/DrawingImplementations.h"
#include "host/drawing/FrameText.h"
#include "host/drawing/GraphicsContext.h"
#include "host/drawing/IGraphicsPort.h"
#include "host/drawing/IShape.h"
#include "host/layout/IFrameType.h"
#include "host/layout/IGeometry.h"
#include "host/layout/IItemPaint.h"
#include "host/layout/ILayerColor.h"
#include "host/layout/ILayerList.h"
#include "host/layout/IPathGeometry.h"
#include "host/layout/ITextFrame.h"
#include "host/layout/TextModel.h"
#include "host/text/Utf8.h"

namespace {

struct RGB {
  PMReal r, g, b;
};

struct LayerColours {
  RGB fill;
  RGB edge;
};

// What an item's fill or stroke draws: a colour, or nothing.
struct Ink {
  bool shown;
  RGB colour;
};

// Each layer has its colours, so that items show which layer they lie on.
constexpr std::array<LayerColours, 4> kLayerColours = {{
    {{0.64, 0.79, 0.93}, {0.17, 0.40, 0.66}},  // blue
    {{0.98, 0.79, 0.56}, {0.78, 0.42, 0.10}},  // orange
    {{0.71, 0.87, 0.66}, {0.22, 0.52, 0.22}},  // green
    {{0.85, 0.75, 0.93}, {0.49, 0.29, 0.65}},  // violet
}};

// Taken from FrameText because the in-place editor has to match these two values.
constexpr PMReal kTextSize = FrameText::kSize;
constexpr PMReal kTextInset = FrameText::kInset;
constexpr PMReal kFrameEdgeWidth = 0.75;
// Bezier control distance of a quarter ellipse, as a share of its radius.
constexpr PMReal kEllipseKappa = 0.5522847498;

void SetColour(IGraphicsPort* port, RGB c) { port->SetRGBColor(c.r, c.g, c.b); }

// The place in the layer list whose colours a layer's items show: the place
// the layer was made at, which its colour tells (a new layer takes the
// palette colour of its place), so that moving or deleting a layer changes
// the look of no layer's items; else its place now.
int32 ColourPlaceOf(IDataBase* db, UID layer, const ILayerList& layers) {
  const int32 index = layers.GetLayerIndex(layer);
  InterfacePtr<ILayerColor> colour(db, layer, UseDefaultIID());
  if (index < 0 || !colour) return index;
  const ILayerColor::RGB rgb = colour->GetRGB();
  if (rgb == ILayerColor::PaletteColor(index)) return index;
  const int32 made = ILayerColor::PaletteIndex(rgb);
  return made >= 0 ? made : index;
}

// The layer colours of `item`. A walk asks once per layer: the colours of
// each layer it met are kept in its context (nothing changes the document
// while a walk draws).
LayerColours ColoursOf(const IPMUnknown* item, GraphicsContext* context) {
  IDataBase* db = ::GetDataBase(item);
  const IPageItemLayer* layer = BorrowInterface<IPageItemLayer>(item);
  if (!layer) return kLayerColours[0];
  const UID layerUID = layer->GetLayerUID();
  const bool kept = context->database == db;
  if (kept)
    for (const GraphicsContext::LayerPlace& known : context->layerPlaces)
      if (known.layer == layerUID) return kLayerColours[known.place];
  InterfacePtr<ILayerList> layers(db, kDocumentRootUID, UseDefaultIID());
  const int32 index = layers ? ColourPlaceOf(db, layerUID, *layers) : 0;
  const auto place = static_cast<std::size_t>(std::max(index, 0)) % kLayerColours.size();
  if (kept) context->layerPlaces.push_back({layerUID, place});
  return kLayerColours[place];
}

// The item's own fill and stroke (IItemPaint), read once; a part of kind
// kLayer takes its layer's look for this kind of item.
struct OwnPaint {
  IItemPaint::Paint fill;
  IItemPaint::Paint stroke;
};

OwnPaint OwnPaintOf(const IPMUnknown* item) {
  const IItemPaint* paint = BorrowInterface<IItemPaint>(item);
  if (!paint) return {};
  return {paint->GetFill(), paint->GetStroke()};
}

// What `paint` draws where the layer's look is `layer`.
Ink InkOf(IItemPaint::Paint paint, const Ink& layer) {
  switch (paint.kind) {
    case IItemPaint::Paint::Kind::kNone:
      return {false, {}};
    case IItemPaint::Paint::Kind::kColour:
      return {true, {paint.red / 255.0, paint.green / 255.0, paint.blue / 255.0}};
    default:
      return layer;
  }
}

// Traces four quarter curves from the top through the right, bottom and left back to the top,
// leaving fill or stroke to the caller. The control points lie kEllipseKappa of a radius from each
// quarter's ends: a radius of 10 puts them about 5.52 away.
void TraceEllipse(IGraphicsPort* port, const PMRect& r) {
  PMPoint c = r.Center();
  PMReal rx = r.Width() / 2, ry = r.Height() / 2, kx = rx * kEllipseKappa, ky = ry * kEllipseKappa;
  port->MoveTo({c.x, r.top});
  port->CurveTo({c.x + kx, r.top}, {r.right, c.y - ky}, {r.right, c.y});
  port->CurveTo({r.right, c.y + ky}, {c.x + kx, r.bottom}, {c.x, r.bottom});
  port->CurveTo({c.x - kx, r.bottom}, {r.left, c.y + ky}, {r.left, c.y});
  port->CurveTo({r.left, c.y - ky}, {c.x - kx, r.top}, {c.x, r.top});
  port->ClosePath();
}

// Traces the item's outline; false when it has none to trace.
bool TraceOutline(IGraphicsPort* port, const IPathGeometry* path, const PMRect& bounds) {
  const std::vector<PMPoint>& points = path->GetPoints();
  if (points.size() < 2) return false;
  // A curved outline is taken as the ellipse that fills the bounds; the points themselves are not
  // followed.
  if (path->IsCurved()) {
    TraceEllipse(port, bounds);
    return true;
  }
  port->NewPath();
  port->MoveTo(points[0]);
  for (std::size_t i = 1; i < points.size(); ++i) port->LineTo(points[i]);
  if (path->IsClosed()) port->ClosePath();
  return true;
}

void Cross(IGraphicsPort* port, const PMRect& r, const Ink& stroke) {
  if (!stroke.shown) return;
  SetColour(port, stroke.colour);
  port->SetLineWidth(kFrameEdgeWidth);
  port->MoveTo({r.left, r.top});
  port->LineTo({r.right, r.bottom});
  port->MoveTo({r.right, r.top});
  port->LineTo({r.left, r.bottom});
  port->StrokePath();
}

void FrameEdge(IGraphicsPort* port, const PMRect& r, const Ink& stroke) {
  if (!stroke.shown) return;
  SetColour(port, stroke.colour);
  port->SetLineWidth(kFrameEdgeWidth);
  port->StrokeRect(r);
}

void FrameFill(IGraphicsPort* port, const PMRect& r, const Ink& fill) {
  if (!fill.shown) return;
  SetColour(port, fill.colour);
  port->FillRect(r);
}

// A placed graphic: a small landscape under a sun, scaled to the frame.
void Landscape(IGraphicsPort* port, const PMRect& r) {
  port->Save();
  port->ClipRect(r);
  SetColour(port, {0.85, 0.91, 0.97});
  port->FillRect(r);
  PMReal w = r.Width(), h = r.Height();
  SetColour(port, {0.98, 0.80, 0.25});
  // The shorter side sets the radius, so the sun stays round in a stretched frame. In a frame of
  // 200 by 100 at the origin the radius is 12 and the centre (144, 28), which gives a box from
  // (132, 16) to (156, 40).
  PMReal sun = std::min(w, h) * 0.12;
  TraceEllipse(port,
               {r.left + w * 0.72 - sun, r.top + h * 0.28 - sun, r.left + w * 0.72 + sun, r.top + h * 0.28 + sun});
  port->FillPath();
  SetColour(port, {0.42, 0.62, 0.40});
  // The ridge runs between the two bottom corners. In the same frame its peaks are at (70, 45) and
  // (150, 55), with the dip between them at (110, 70).
  port->MoveTo({r.left, r.bottom});
  port->LineTo({r.left + w * 0.35, r.top + h * 0.45});
  port->LineTo({r.left + w * 0.55, r.top + h * 0.70});
  port->LineTo({r.left + w * 0.75, r.top + h * 0.55});
  port->LineTo({r.right, r.bottom});
  port->ClosePath();
  port->FillPath();
  // Lifts the clip again, so the frame edge drawn next is not cut at the bounds.
  port->Restore();
}

// Breaks `text` into lines no wider than `width`: at line ends, and between
// words; a word wider than the frame stands on a line of its own.
std::vector<std::string> WrapText(IGraphicsPort* port, const std::string& text, PMReal width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The test includes start equal to the size, so a text that ends with a line end still gets its
  // last, empty line, and an empty text gives one empty line.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string line;
    std::size_t pos = 0;
    while (pos < paragraph.size()) {
      std::size_t space = paragraph.find(' ', pos);
      std::string word = paragraph.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
      pos = space == std::string::npos ? paragraph.size() : space + 1;
      std::string candidate = line.empty() ? word : line + " " + word;
      // Widths are measured at the port's current font size, so the caller sets it first. If every
      // character were 6 wide and the width 48, "one two three" would break after "one two" (42),
      // since the whole takes 78. The test for an empty line lets an overlong word in without
      // pushing an empty line before it.
      if (!line.empty() && port->TextWidth(candidate) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
    }
    lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Sets the frame's text colour (its own, else FrameText's) and font face (set
// only when not the port's own sans-serif).
void SetTextStyle(IGraphicsPort* port, const ITextFrame* frame) {
  const ITextStyle::Colour colour = frame->GetTextColour();
  if (colour.own)
    SetColour(port, {colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0});
  else
    SetColour(port, {FrameText::kColour.red, FrameText::kColour.green, FrameText::kColour.blue});
  if (frame->GetFont() != FontFace{}) port->SetFontFace(frame->GetFont());
}

void DrawText(IGraphicsPort* port, const ITextFrame* frame, const PMRect& r) {
  const TextModel* story = frame->GetTextModel();
  if (!story) return;
  const std::u32string& chars = story->Chars();
  auto start = static_cast<std::size_t>(std::clamp(frame->TextStart(), 0, story->TotalLength()));
  auto span = static_cast<std::size_t>(std::max(frame->TextSpan(), 0));
  const std::u32string_view shown = std::u32string_view(chars).substr(start, span);
  port->Save();
  port->ClipRect(r);
  const PMReal size = frame->GetTextSize();
  port->SetFontSize(size);
  SetTextStyle(port, frame);
  PMReal baseline = r.top + kTextInset + size;
  for (const std::string& line : WrapText(port, utf8::Encode(shown), r.Width() - 2 * kTextInset)) {
    if (baseline - size > r.bottom) break;
    port->ShowText({r.left + kTextInset, baseline}, line);
    baseline += size * 1.25;
  }
  port->Restore();
}

void DrawButton(IGraphicsPort* port, const PMRect& r) {
  SetColour(port, {0.24, 0.47, 0.78});
  port->FillRect(r);
  SetColour(port, {0.10, 0.25, 0.50});
  port->SetLineWidth(1);
  port->StrokeRect(r);
  const std::string label = "Button";
  port->SetFontSize(kTextSize);
  SetColour(port, {1, 1, 1});
  PMPoint c = r.Center();
  // Half the label's width to the left centres it. The baseline goes 11 * 0.35 = 3.85 below the
  // centre, as y grows downwards, so that the letters sit around the middle.
  port->ShowText({c.x - port->TextWidth(label) / 2, c.y + kTextSize * 0.35}, label);
}

class PageItemShape final : public CPMUnknown<IShape> {
 public:
  using CPMUnknown<IShape>::CPMUnknown;

  // Asked of every item drawn: the interfaces are borrowed (the walk holds
  // the item), the reference count left alone.
  void Draw(GraphicsContext* context, uint32) const override {
    IGraphicsPort* port = context ? context->port : nullptr;
    const IGeometry* geometry = BorrowInterface<IGeometry>(this);
    const IPathGeometry* path = BorrowInterface<IPathGeometry>(this);
    if (!port || !geometry || !path) return;  // groups and items without an outline
    PMRect bounds = geometry->GetBounds();
    port->Save();
    if (GetClass(this) == kPushButtonItemBoss) {
      DrawButton(port, bounds);
    } else {
      const IFrameType* frameType = BorrowInterface<IFrameType>(this);
      DrawSpline(port, path, bounds, ColoursOf(this, context),
                 frameType ? frameType->GetFrameTypeCode() : IFrameType::kNotAFrame);
    }
    port->Restore();
  }

 private:
  void DrawSpline(IGraphicsPort* port, const IPathGeometry* path, const PMRect& bounds, const LayerColours& colours,
                  int32 frameCode) const {
    const OwnPaint own = OwnPaintOf(this);
    const Ink stroke = InkOf(own.stroke, {true, colours.edge});
    switch (frameCode) {
      case IFrameType::kGraphicFrame:
        FrameFill(port, bounds, InkOf(own.fill, {false, {}}));
        Landscape(port, bounds);
        FrameEdge(port, bounds, stroke);
        return;
      case IFrameType::kEmptyGraphicFrame:
        FrameFill(port, bounds, InkOf(own.fill, {false, {}}));
        FrameEdge(port, bounds, stroke);
        Cross(port, bounds, stroke);
        return;
      case IFrameType::kPlaceholderFrame:
        FrameFill(port, bounds, InkOf(own.fill, {true, {1.0, 0.97, 0.82}}));
        FrameEdge(port, bounds, stroke);
        Cross(port, bounds, stroke);
        return;
      case IFrameType::kTextFrame:
      case IFrameType::kTextFrameWithoutStory: {
        FrameFill(port, bounds, InkOf(own.fill, {true, {1, 1, 1}}));
        FrameEdge(port, bounds, stroke);
        const ITextFrame* text = BorrowInterface<ITextFrame>(this);
        if (text) DrawText(port, text, bounds);
        return;
      }
      default:
        DrawShape(port, path, bounds, InkOf(own.fill, {true, colours.fill}), stroke);
    }
  }

  static void DrawShape(IGraphicsPort* port, const IPathGeometry* path, const PMRect& bounds, const Ink& fill,
                        const Ink& stroke) {
    const std::vector<PMPoint>& points = path->GetPoints();
    if (points.size() == 1) {  // a point: a dot that can be seen
      if (!stroke.shown) return;
      SetColour(port, stroke.colour);
      TraceEllipse(port, {points[0].x - 2, points[0].y - 2, points[0].x + 2, points[0].y + 2});
      port->FillPath();
      return;
    }
    if (fill.shown && path->IsClosed() && TraceOutline(port, path, bounds)) {
      SetColour(port, fill.colour);
      port->FillPath();
    }
    if (stroke.shown && TraceOutline(port, path, bounds)) {
      SetColour(port, stroke.colour);
      port->SetLineWidth(path->IsClosed() ? 1.0 : 2.0);
      port->StrokePath();
    }
  }
};

}  // namespace

std::vector<ImplementationFactory> DrawingImplementationFactories() {
  return {MakeFactory<PageItemShape>(kPageItemShapeImpl)};
}
