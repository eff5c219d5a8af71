/*
 * Turns an Alt-press on a page item into a drag that merely records two widget points; the
 * document's items are not copied before the release. Press decides whether a drag begins, and
 * Drag and Release rely on it having answered true, since they don't test dragging_. Release
 * converts both points to pasteboard coordinates for the Duplicate command, while Paint uses the
 * same points and the canvas's current selection to draw dashed outlines.
 */
#include "app/studio/DuplicateDrag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include "app/studio/HostItemCommands.h"
#include "app/studio/LayoutCanvas.h"
#include "app/studio/ToolBar.h"
#include "host/core/InterfacePtr.h"
#include "host/layout/IGeometry.h"

namespace {
constexpr int kDragThreshold = 4;  // pixels before a press becomes a drag, as for moving
const QColor kGhostColor(0x22, 0x2B, 0x45);
}  // namespace

DuplicateDrag::DuplicateDrag(LayoutCanvas& canvas, ToolBar& tools) : canvas_(canvas), tools_(tools) {}

bool DuplicateDrag::Press(QMouseEvent* event) {
  if (tools_.Current() != Tool::kSelection || !(event->modifiers() & Qt::AltModifier)) return false;
  UID item = canvas_.ItemAt(event->position());
  if (item == kInvalidUID) return false;
  IDataBase* db = canvas_.Document();
  // Pressing an item that is already selected leaves the selection alone, so that all of it gets
  // copied.
  if (canvas_.Selection().Location(item) < 0)
    canvas_.Select(UIDList(UIDRef(db, item)), event->modifiers() & Qt::ShiftModifier);
  dragging_ = true;
  moved_ = false;
  pressAt_ = pointer_ = event->position();
  return true;
}

void DuplicateDrag::Drag(QMouseEvent* event) {
  pointer_ = event->position();
  // Once set, moved_ stays set, so dragging back to the start still counts. The distance adds both
  // axes: 2 right and 2 down makes 4 and starts the drag.
  if ((pointer_ - pressAt_).manhattanLength() >= kDragThreshold) moved_ = true;
}

void DuplicateDrag::Cancel() {
  dragging_ = false;
  moved_ = false;
}

void DuplicateDrag::Release(QMouseEvent* event) {
  // Takes in the release position too, which may lie beyond the last reported move.
  Drag(event);
  dragging_ = false;
  if (!moved_) return;
  // Converting both points before subtracting gives the offset in pasteboard units instead of
  // widget pixels.
  PMPoint from = canvas_.ToPasteboard(pressAt_), to = canvas_.ToPasteboard(pointer_);
  UIDList copies = HostItemCommands::Duplicate(canvas_.Selection(), {to.x - from.x, to.y - from.y});
  if (copies.IsEmpty())
    emit canvas_.HostChanged();
  else
    canvas_.Select(copies, false);
}

std::optional<Qt::CursorShape> DuplicateDrag::CursorAt(QPointF point) const {
  bool alt = QGuiApplication::keyboardModifiers() & Qt::AltModifier;
  if (tools_.Current() != Tool::kSelection || !alt || canvas_.ItemAt(point) == kInvalidUID) return std::nullopt;
  return Qt::DragCopyCursor;
}

void DuplicateDrag::Paint(QPainter& painter) const {
  if (!dragging_ || !moved_) return;
  // This offset stays in widget pixels, so it is added after ToWidget has converted the bounds.
  QPointF offset = pointer_ - pressAt_;
  UIDList selected = canvas_.Selection();
  painter.save();
  painter.setPen(QPen(kGhostColor, 1, Qt::DashLine));
  painter.setBrush(QColor(kGhostColor.red(), kGhostColor.green(), kGhostColor.blue(), 24));
  for (UID item : selected.UIDs()) {
    InterfacePtr<IGeometry> geometry(selected.GetDataBase(), item, UseDefaultIID());
    if (!geometry) continue;
    PMRect bounds = geometry->GetBounds();
    painter.drawRect(QRectF(canvas_.ToWidget({bounds.left, bounds.top}) + offset,
                            canvas_.ToWidget({bounds.right, bounds.bottom}) + offset));
  }
  painter.restore();
}
