// The eight handles of the selection's combined bounds, with the Selection
// tool: dragging one resizes every selected item together through the
// host's Resize command, one undo step per drag (Shift keeps the
// proportions). The opposite corner or edge stays where it is.
#pragma once

#include <QPointF>
#include <QRectF>

#include "app/studio/CanvasController.h"
#include "host/layout/PMRect.h"

class LayoutCanvas;
class ToolBar;

class ResizeHandles : public CanvasController {
 public:
  ResizeHandles(LayoutCanvas& canvas, ToolBar& tools);

  // The handle at a widget point: 0 top left, then clockwise (1 top, 2 top
  // right, 3 right, 4 bottom right, 5 bottom, 6 bottom left, 7 left); -1
  // for none.
  int HandleAt(QPointF point) const;
  // The handle's centre in the widget (for tests and the cursor).
  QPointF HandleCentre(int handle) const;
  // The bounds a drag of `handle` from the selection's bounds `from` to
  // pasteboard point `to` gives; `proportional` is the Shift key.
  static PMRect Resized(const PMRect& from, int handle, PMPoint to, bool proportional);

  bool Press(QMouseEvent* event) override;
  void Drag(QMouseEvent* event) override;
  void Release(QMouseEvent* event) override;
  void Cancel() override;
  std::optional<Qt::CursorShape> CursorAt(QPointF point) const override;
  void Paint(QPainter& painter) const override;

 private:
  bool Active() const;
  QRectF WidgetRect(const PMRect& bounds) const;

  LayoutCanvas& canvas_;
  ToolBar& tools_;
  int dragged_ = -1;  // the handle being dragged
  PMRect start_;      // the selection's bounds when the drag began
  PMRect current_;    // what the drag gives so far
};
