// Alt-drag with the Selection tool: pressing with Alt on a page item (it is
// selected first, with its whole linkset) and dragging copies the selection
// to where it is dropped through the host's Duplicate command, one undo
// step, and selects the copies. Copies of a whole linkset form a copy of it.
#pragma once

#include <QPointF>

#include "app/studio/CanvasController.h"

class LayoutCanvas;
class ToolBar;

class DuplicateDrag : public CanvasController {
 public:
  DuplicateDrag(LayoutCanvas& canvas, ToolBar& tools);

  bool Press(QMouseEvent* event) override;
  void Drag(QMouseEvent* event) override;
  void Release(QMouseEvent* event) override;
  void Cancel() override;
  std::optional<Qt::CursorShape> CursorAt(QPointF point) const override;
  void Paint(QPainter& painter) const override;

 private:
  LayoutCanvas& canvas_;
  ToolBar& tools_;
  bool dragging_ = false;
  bool moved_ = false;
  QPointF pressAt_;
  QPointF pointer_;
};
