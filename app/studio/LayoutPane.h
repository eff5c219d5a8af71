// The middle of the window: the layout canvas with scroll bars over its
// pasteboard. The bars show where the canvas's view lies on the pasteboard
// and scroll it when the user moves them.
#pragma once

#include <QWidget>

class LayoutCanvas;
class QScrollBar;

class LayoutPane : public QWidget {
  Q_OBJECT

 public:
  // Takes `canvas` as its child.
  explicit LayoutPane(LayoutCanvas* canvas, QWidget* parent = nullptr);

  QScrollBar* HorizontalBar() const { return horizontal_; }
  QScrollBar* VerticalBar() const { return vertical_; }

 private:
  // Sets the bars from the canvas's view.
  void ShowView();
  void BarMoved();

  LayoutCanvas* canvas_;
  QScrollBar* horizontal_;
  QScrollBar* vertical_;
  bool showing_ = false;
};
