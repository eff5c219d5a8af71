/*
 * Turns a mouse drag into a new page item. Press checks the tool, spread and layer and starts the
 * drag, Drag tracks the pointer and Shift, and Release works out the item and passes it to Make,
 * for a text frame only once the editor hands back its text. Paint and Release both get the item's
 * shape from Drawn, so the preview and the result follow the same rules. The drag is kept in
 * widget pixels and converted to pasteboard points when needed.
 */
#include "app/studio/ShapeTool.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <numbers>

#include "app/studio/ActiveLayer.h"
#include "app/studio/HostItemCommands.h"
#include "app/studio/InPlaceTextEditor.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/ToolBar.h"
#include "host/db/IDataBase.h"

namespace {

constexpr double kMinDrag = 3;  // pixels a drag must cover to draw something
const QColor kPreviewColor(0x3A, 0x6F, 0xD8);

PageItemKind KindOf(Tool tool) {
  switch (tool) {
    case Tool::kEllipse:
      return PageItemKind::kOval;
    case Tool::kLine:
      return PageItemKind::kLine;
    case Tool::kPolygon:
      return PageItemKind::kPolygon;
    case Tool::kTextFrame:
      return PageItemKind::kTextFrame;
    case Tool::kGraphicFrame:
      return PageItemKind::kEmptyGraphicFrame;  // a new frame holds no graphic yet
    default:
      return PageItemKind::kRectangle;
  }
}

// `to` moved onto the nearest direction from `from` at a multiple of 45
// degrees, keeping its distance along that direction.
PMPoint SnappedTo45(PMPoint from, PMPoint to) {
  PMReal dx = to.x - from.x, dy = to.y - from.y;
  PMReal step = std::numbers::pi / 4;
  // Rounds to the nearest eighth of a turn, then projects the drag onto it. A drag of (10, 8) lies
  // at about 39 degrees, snaps to 45 and ends at (9, 9); one of (10, 3) snaps to horizontal and
  // ends at (10, 0).
  PMReal angle = std::round(std::atan2(dy, dx) / step) * step;
  PMReal ux = std::cos(angle), uy = std::sin(angle);
  PMReal along = dx * ux + dy * uy;
  // Exact zeros for the horizontal and vertical directions.
  if (std::fabs(ux) < 1e-9) ux = 0;
  // The sine of pi in floating point is about 1e-16, which would leave a horizontal line with a
  // sliver of height.
  if (std::fabs(uy) < 1e-9) uy = 0;
  return {from.x + along * ux, from.y + along * uy};
}

}  // namespace

ShapeTool::ShapeTool(LayoutCanvas& canvas, ToolBar& tools, InPlaceTextEditor& editor)
    : canvas_(canvas), tools_(tools), editor_(editor) {}

// Every tool but Selection counts as a drawing tool here, and KindOf draws a rectangle for those
// it does not list.
bool ShapeTool::Active() const { return tools_.Current() != Tool::kSelection; }

bool ShapeTool::OnUsableLayer() const {
  IDataBase* db = canvas_.Document();
  return db && canvas_.Layers().TakesEdits(ActiveLayer::Of(db));
}

bool ShapeTool::Press(QMouseEvent* event) {
  if (!Active() || canvas_.ShownSpread() == kInvalidUID) return false;
  // Text still being typed is committed first, even if the layer then refuses this press.
  if (editor_.IsOpen()) editor_.Commit();
  if (!OnUsableLayer()) {
    // The press is the tool's all the same: it selects nothing underneath.
    const bool hidden = !canvas_.Layers().IsShown(ActiveLayer::Of(canvas_.Document()));
    emit canvas_.Told(hidden ? QObject::tr("The active layer is hidden: show it to draw on it")
                             : QObject::tr("The active layer is locked: unlock it to draw on it"));
    return true;
  }
  dragging_ = true;
  pressAt_ = pointer_ = event->position();
  constrained_ = event->modifiers() & Qt::ShiftModifier;
  return true;
}

void ShapeTool::Drag(QMouseEvent* event) {
  pointer_ = event->position();
  // Shift is read again with each move, so it can be pressed or let go in the middle of a drag.
  constrained_ = event->modifiers() & Qt::ShiftModifier;
}

void ShapeTool::Cancel() { dragging_ = false; }

void ShapeTool::Release(QMouseEvent* event) {
  if (!dragging_) return;  // a press refused on a hidden or locked layer
  pointer_ = event->position();
  constrained_ = event->modifiers() & Qt::ShiftModifier;
  dragging_ = false;
  QPointF span = pointer_ - pressAt_;
  // The larger of the two distances decides: a span of (2, 2) pixels is a click, one of (0, 3) a
  // drag. Measuring in pixels keeps the limit the same at every zoom.
  const bool clicked = std::max(std::fabs(span.x()), std::fabs(span.y())) < kMinDrag;
  if (clicked && tools_.Current() != Tool::kTextFrame) return;
  PMPoint from = canvas_.ToPasteboard(pressAt_);
  PMPoint to =
      clicked ? PMPoint{from.x + kClickedFrameWidth, from.y + kClickedFrameHeight} : canvas_.ToPasteboard(pointer_);
  // Shift is ignored for a click, as it would turn the 200 by 40 frame into a square of 200.
  PageItemSpec item = Drawn(from, to, constrained_ && !clicked);
  // A purely horizontal or vertical drag has an extent of zero, which only a line may have.
  bool flat = item.bounds.Width() <= 0 || item.bounds.Height() <= 0;
  if (flat && item.kind != PageItemKind::kLine) return;
  if (item.kind != PageItemKind::kTextFrame) return Make(item);
  // The frame is made once its text is typed, in one step with it.
  QRectF area(canvas_.ToWidget({item.bounds.left, item.bounds.top}),
              canvas_.ToWidget({item.bounds.right, item.bounds.bottom}));
  // The callback keeps its own copy of the item, because this function has returned by the time
  // the text is committed.
  editor_.Open(area, canvas_.View().Scale(), {}, [this, item](const QString& text) mutable {
    item.text = text.toStdString();
    Make(item);
  });
}

PageItemSpec ShapeTool::Drawn(PMPoint from, PMPoint to, bool constrained) const {
  PageItemSpec item;
  item.kind = KindOf(tools_.Current());
  item.sides = tools_.Sides();
  if (item.kind == PageItemKind::kLine) {
    if (constrained) to = SnappedTo45(from, to);
    // The bounds alone lose the line's direction, so this flag keeps which diagonal it is. With y
    // running down, a drag from (0, 10) to (5, 2) gives 5 * -8, below zero: rising.
    item.risingLine = (to.x - from.x) * (to.y - from.y) < 0;
  } else if (constrained) {  // a square box, on the side the pointer went
    // The longer side wins: from (0, 0) to (30, -10) the side is 30 and the box ends at (30, -30).
    PMReal side = std::max(std::fabs(to.x - from.x), std::fabs(to.y - from.y));
    to = {from.x + (to.x < from.x ? -side : side), from.y + (to.y < from.y ? -side : side)};
  }
  item.bounds = {std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)};
  return item;
}

void ShapeTool::Make(const PageItemSpec& drawn) {
  IDataBase* db = canvas_.Document();
  // Document, spread and layer are read at this moment, not at the press, since a text frame
  // arrives here only after its text is typed.
  UID spread = canvas_.ShownSpread();
  if (!db || spread == kInvalidUID) return;
  PageItemSpec item = drawn;
  item.layer = ActiveLayer::Of(db);
  UID made = HostItemCommands::NewItem(db, spread, item);
  if (made != kInvalidUID)
    canvas_.Select(UIDList(UIDRef(db, made)), false);
  else
    emit canvas_.HostChanged();
}

std::optional<Qt::CursorShape> ShapeTool::CursorAt(QPointF) const {
  if (!Active()) return std::nullopt;
  return OnUsableLayer() ? Qt::CrossCursor : Qt::ForbiddenCursor;
}

void ShapeTool::Paint(QPainter& painter) const {
  // Changing to the Selection tool during a drag hides the preview.
  if (!dragging_ || !Active()) return;
  PageItemSpec item = Drawn(canvas_.ToPasteboard(pressAt_), canvas_.ToPasteboard(pointer_), constrained_);
  QRectF box(canvas_.ToWidget({item.bounds.left, item.bounds.top}),
             canvas_.ToWidget({item.bounds.right, item.bounds.bottom}));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(kPreviewColor, 1, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  switch (item.kind) {
    case PageItemKind::kOval:
      painter.drawEllipse(box);
      break;
    case PageItemKind::kLine:
      if (item.risingLine)
        painter.drawLine(box.bottomLeft(), box.topRight());
      else
        painter.drawLine(box.topLeft(), box.bottomRight());
      break;
    case PageItemKind::kPolygon: {
      QPointF centre = box.center();
      // The previewed polygon is regular whatever the box: one of 80 by 40 pixels gives a radius
      // of 20 about its centre.
      double radius = std::min(box.width(), box.height()) / 2;
      QPolygonF polygon;
      for (int i = 0; i < item.sides; ++i) {
        // The first corner points straight up, as y runs down in the widget; four sides give top,
        // right, bottom, left.
        double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / item.sides;
        polygon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
      }
      painter.drawPolygon(polygon);
      break;
    }
    default:
      painter.drawRect(box);
  }
  painter.restore();
}
