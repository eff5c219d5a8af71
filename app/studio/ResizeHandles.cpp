/*
 * Lets the user stretch the selection by one of eight grab squares. Press finds the square under
 * the pointer and stores the selection's bounds, Drag computes new bounds from those and the
 * pointer, and Release hands the outcome to the host. Until then the document is untouched:
 * dragged_ tells whether a drag is on, and while it is, Paint and HandleCentre work from current_
 * instead of the selection. Bounds are in pasteboard points, hit tests and painting in widget
 * pixels.
 */
#include "app/studio/ResizeHandles.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "app/studio/HostItemCommands.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/ToolBar.h"
#include "host/core/InterfacePtr.h"

namespace {

constexpr double kHandleSize = 7;  // pixels
constexpr double kGrab = 5;        // pixels around a handle's centre that take a press
constexpr PMReal kMinExtent = 1;   // points an extent keeps, so that a drag never collapses it
const QColor kHandleColor(0x22, 0x2B, 0x45);

// Which edges a handle moves: -1 the left (top) one, 1 the right (bottom)
// one, 0 neither.
struct Sides {
  int x, y;
};
// Indexed by handle number, clockwise from the top left: handle 3 is {1, 0}, so it moves the right
// edge and leaves the vertical direction alone.
constexpr Sides kSides[8] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};

}  // namespace

ResizeHandles::ResizeHandles(LayoutCanvas& canvas, ToolBar& tools) : canvas_(canvas), tools_(tools) {}

bool ResizeHandles::Active() const { return tools_.Current() == Tool::kSelection; }

QRectF ResizeHandles::WidgetRect(const PMRect& bounds) const {
  return QRectF(canvas_.ToWidget({bounds.left, bounds.top}), canvas_.ToWidget({bounds.right, bounds.bottom}));
}

QPointF ResizeHandles::HandleCentre(int handle) const {
  PMRect bounds;
  // During a drag the squares follow the dashed outline, since the host's items have not moved
  // yet.
  if (dragged_ >= 0)
    bounds = current_;
  else if (!canvas_.SelectionBounds(&bounds) || handle < 0 || handle > 7)
    return {};
  QRectF box = WidgetRect(bounds);
  Sides sides = kSides[handle];
  return {sides.x < 0 ? box.left() : sides.x > 0 ? box.right() : box.center().x(),
          sides.y < 0 ? box.top() : sides.y > 0 ? box.bottom() : box.center().y()};
}

int ResizeHandles::HandleAt(QPointF point) const {
  PMRect bounds;
  if (!Active() || !canvas_.SelectionBounds(&bounds)) return -1;
  // The first match wins where squares overlap: on a vertical line of no width, handles 0, 1 and 2
  // share one centre and 0 is returned.
  for (int handle = 0; handle < 8; ++handle) {
    QPointF centre = HandleCentre(handle);
    if (std::fabs(point.x() - centre.x()) <= kGrab && std::fabs(point.y() - centre.y()) <= kGrab) return handle;
  }
  return -1;
}

PMRect ResizeHandles::Resized(const PMRect& from, int handle, PMPoint to, bool proportional) {
  Sides sides = kSides[handle];
  // The fixed corner or edge, and the extents the pointer asks for from it.
  PMReal anchorX = sides.x < 0 ? from.right : from.left;
  PMReal anchorY = sides.y < 0 ? from.bottom : from.top;
  PMReal width = sides.x != 0 ? std::fabs(to.x - anchorX) : from.Width();
  PMReal height = sides.y != 0 ? std::fabs(to.y - anchorY) : from.Height();
  if (proportional && from.Width() > 0 && from.Height() > 0) {
    // An edge handle sets the scale alone and the other extent follows it; a corner takes the
    // larger scale. From 100 by 50, a pointer asking for 150 by 100 gives scales 1.5 and 2, so the
    // result is 200 by 100.
    PMReal scale = sides.x == 0   ? height / from.Height()
                   : sides.y == 0 ? width / from.Width()
                                  : std::max(width / from.Width(), height / from.Height());
    width = from.Width() * scale;
    height = from.Height() * scale;
  }
  // An extent the items have stays; one they lack (a straight line's) stays none.
  if (from.Width() > 0) width = std::max(width, kMinExtent);
  if (from.Height() > 0) height = std::max(height, kMinExtent);
  if (from.Width() == 0) width = 0;
  if (from.Height() == 0) height = 0;
  // Past the fixed side the bounds turn over onto the other side of it.
  bool leftward = to.x < anchorX || (to.x == anchorX && sides.x < 0);
  // Dragging the right handle of a box from 10 to 30 to x = 4 gives anchor 10 and width 6, so the
  // box runs from 4 to 10. With the pointer exactly on the anchor, the box stays on the handle's
  // own side.
  bool upward = to.y < anchorY || (to.y == anchorY && sides.y < 0);
  PMRect result;
  if (sides.x == 0) {  // an edge handle: the other direction keeps its centre
    PMReal centre = (from.left + from.right) / 2;
    result.left = centre - width / 2;
    result.right = centre + width / 2;
  } else {
    result.left = leftward ? anchorX - width : anchorX;
    result.right = result.left + width;
  }
  if (sides.y == 0) {
    PMReal centre = (from.top + from.bottom) / 2;
    result.top = centre - height / 2;
    result.bottom = centre + height / 2;
  } else {
    result.top = upward ? anchorY - height : anchorY;
    result.bottom = result.top + height;
  }
  return result;
}

bool ResizeHandles::Press(QMouseEvent* event) {
  if (event->modifiers() & Qt::AltModifier) return false;  // Alt-drag duplicates
  int handle = HandleAt(event->position());
  if (handle < 0 || !canvas_.SelectionBounds(&start_)) return false;
  dragged_ = handle;
  current_ = start_;
  return true;
}

void ResizeHandles::Drag(QMouseEvent* event) {
  if (dragged_ < 0) return;
  // Each move starts again from start_, not from current_, so the minimum extent and turning over
  // leave no trace in later moves.
  current_ = Resized(start_, dragged_, canvas_.ToPasteboard(event->position()),
                     event->modifiers() & Qt::ShiftModifier);
}

void ResizeHandles::Cancel() {
  // Nothing needs undoing in the host, which hears of a resize only in Release.
  dragged_ = -1;
}

void ResizeHandles::Release(QMouseEvent* event) {
  if (dragged_ < 0) return;
  // Takes in the final pointer position and Shift state. It must run before dragged_ is reset,
  // because Drag does nothing without a handle.
  Drag(event);
  dragged_ = -1;
  if (current_ == start_) return;
  HostItemCommands::Resize(canvas_.Selection(), current_);
  emit canvas_.HostChanged();
}

std::optional<Qt::CursorShape> ResizeHandles::CursorAt(QPointF point) const {
  switch (HandleAt(point)) {
    case 0:
    case 4:
      return Qt::SizeFDiagCursor;
    case 2:
    case 6:
      return Qt::SizeBDiagCursor;
    case 1:
    case 5:
      return Qt::SizeVerCursor;
    case 3:
    case 7:
      return Qt::SizeHorCursor;
    default:
      return std::nullopt;
  }
}

void ResizeHandles::Paint(QPainter& painter) const {
  PMRect bounds;
  // The bounds are asked for only when no drag is on; during one, the outline comes from current_
  // and this local stays unread.
  if (!Active() || (dragged_ < 0 && !canvas_.SelectionBounds(&bounds))) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (dragged_ >= 0) {  // where the items will go
    painter.setPen(QPen(kHandleColor, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(WidgetRect(current_));
  } else {
    painter.setPen(QPen(QColor(kHandleColor.red(), kHandleColor.green(), kHandleColor.blue(), 110), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(WidgetRect(bounds));
  }
  painter.setPen(QPen(kHandleColor, 1));
  painter.setBrush(Qt::white);
  for (int handle = 0; handle < 8; ++handle) {
    QPointF centre = HandleCentre(handle);
    painter.drawRect(QRectF(centre - QPointF(kHandleSize / 2, kHandleSize / 2), QSizeF(kHandleSize, kHandleSize)));
  }
  painter.restore();
}
