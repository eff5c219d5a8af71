// Something that works on the layout canvas besides the canvas's own
// selecting and moving: a drawing tool, the resize handles, Alt-drag
// duplicating, text editing, the linkset highlight under the pointer.
//
// The canvas asks its controllers, in the order they were added, before it
// handles a press or a double-click itself; the first that takes the press
// gets the moves and the release that follow (or Cancel on Escape), and
// nobody else does. Moves
// with no button down go to every controller (Hover), and so does the pointer
// leaving the canvas. The pointer's cursor is the first controller's that
// names one. After drawing the spread and the selection, the canvas lets
// every controller paint on top, in widget coordinates.
#pragma once

#include <QPointF>
#include <qnamespace.h>

#include <optional>

class QMouseEvent;
class QPainter;

class CanvasController {
 public:
  virtual ~CanvasController() = default;

  // A left-button press, before the canvas's own handling; true takes it.
  virtual bool Press(QMouseEvent* event) = 0;
  // Moves and the release after a press this controller took.
  virtual void Drag(QMouseEvent* event) = 0;
  virtual void Release(QMouseEvent* event) = 0;
  // Escape during the drag: it ends with nothing changed, and the release
  // that follows doesn't come.
  virtual void Cancel() = 0;
  // A left-button double-click; true takes it.
  virtual bool DoubleClick(QMouseEvent*) { return false; }
  // The pointer moved over the canvas with no button down.
  virtual void Hover(QMouseEvent*) {}
  // The pointer left the canvas, or a press started elsewhere.
  virtual void Leave() {}
  // The cursor this controller wants at `point`, if any.
  virtual std::optional<Qt::CursorShape> CursorAt(QPointF) const { return std::nullopt; }
  virtual void Paint(QPainter&) const {}
};
