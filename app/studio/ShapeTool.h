// The drawing tools on the layout canvas: a drag with the Rectangle, Ellipse,
// Line, Polygon, Text Frame or Graphic Frame tool makes that page item on the
// shown spread, on the document's active layer, through the host's
// new-page-item command, and selects it. Shift keeps squares, circles and
// regular polygons, and lines at multiples of 45 degrees. The Text Frame tool
// opens the in-place editor over the drawn frame; its text goes into the new
// frame (Escape makes none); a click with it (no drag) puts a frame of
// kClickedFrameSize with its top left corner where it was clicked. A press
// without a drag makes nothing with the other tools.
#pragma once

#include <QPointF>

#include "app/studio/CanvasController.h"
#include "host/layout/LayoutBuilder.h"

class InPlaceTextEditor;
class LayoutCanvas;
class ToolBar;

class ShapeTool : public CanvasController {
 public:
  // Width and height, in points, of a text frame made by a click.
  static constexpr PMReal kClickedFrameWidth = 200;
  static constexpr PMReal kClickedFrameHeight = 40;

  ShapeTool(LayoutCanvas& canvas, ToolBar& tools, InPlaceTextEditor& editor);

  bool Press(QMouseEvent* event) override;
  void Drag(QMouseEvent* event) override;
  void Release(QMouseEvent* event) override;
  void Cancel() override;
  bool DoubleClick(QMouseEvent* event) override { return Press(event); }
  std::optional<Qt::CursorShape> CursorAt(QPointF) const override;
  void Paint(QPainter& painter) const override;

  // The item a drag from `from` to `to` (pasteboard points) draws with the
  // current tool; `constrained` is the Shift key.
  PageItemSpec Drawn(PMPoint from, PMPoint to, bool constrained) const;

 private:
  bool Active() const;
  // Whether the active layer takes new items: shown and not locked.
  bool OnUsableLayer() const;
  void Make(const PageItemSpec& item);

  LayoutCanvas& canvas_;
  ToolBar& tools_;
  InPlaceTextEditor& editor_;
  bool dragging_ = false;
  bool constrained_ = false;
  QPointF pressAt_;
  QPointF pointer_;
};
