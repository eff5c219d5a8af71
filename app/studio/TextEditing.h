// Editing a text frame's text in place: a double-click on a text frame with
// the Selection tool opens the in-place editor over it with its text; the
// committed text goes to the frame through the host's Edit Text command, one
// undo step (the Linksets panel's member names follow it).
#pragma once

#include "app/studio/CanvasController.h"

class InPlaceTextEditor;
class LayoutCanvas;
class ToolBar;

class TextEditing : public CanvasController {
 public:
  TextEditing(LayoutCanvas& canvas, ToolBar& tools, InPlaceTextEditor& editor);

  bool Press(QMouseEvent*) override { return false; }
  void Drag(QMouseEvent*) override {}
  void Release(QMouseEvent*) override {}
  void Cancel() override {}
  bool DoubleClick(QMouseEvent* event) override;

 private:
  LayoutCanvas& canvas_;
  ToolBar& tools_;
  InPlaceTextEditor& editor_;
};
