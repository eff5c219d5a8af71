/*
 * Keeps two scroll bars and the canvas's view in step, in both directions. A view change runs
 * ShowView, which writes the range and position into the bars; a bar moved by the user runs
 * BarMoved, which scrolls the canvas. The bars count whole widget pixels, pasteboard coordinates
 * times the zoom, while the view keeps fractions.
 */
#include "app/studio/LayoutPane.h"

#include <QGridLayout>
#include <QScrollBar>

#include <cmath>

#include "app/studio/LayoutCanvas.h"

LayoutPane::LayoutPane(LayoutCanvas* canvas, QWidget* parent)
    : QWidget(parent),
      canvas_(canvas),
      horizontal_(new QScrollBar(Qt::Horizontal)),
      vertical_(new QScrollBar(Qt::Vertical)) {
  setObjectName("layoutPane");
  horizontal_->setObjectName("layoutHorizontalBar");
  vertical_->setObjectName("layoutVerticalBar");
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  grid->addWidget(canvas_, 0, 0);
  grid->addWidget(vertical_, 0, 1);
  grid->addWidget(horizontal_, 1, 0);
  connect(canvas_, &LayoutCanvas::ViewChanged, this, &LayoutPane::ShowView);
  connect(horizontal_, &QScrollBar::valueChanged, this, &LayoutPane::BarMoved);
  connect(vertical_, &QScrollBar::valueChanged, this, &LayoutPane::BarMoved);
  ShowView();
}

// Setting a range or value makes a bar emit valueChanged at once; showing_ keeps BarMoved from
// scrolling the canvas to a half-updated position.
void LayoutPane::ShowView() {
  showing_ = true;
  bool shown = canvas_->Document() != nullptr;
  const ViewTransform& view = canvas_->View();
  PMRect pasteboard = canvas_->Pasteboard();
  double scale = view.Scale();
  auto set = [&](QScrollBar* bar, double low, double high, double at, int page) {
    bar->setEnabled(shown);
    int first = static_cast<int>(std::floor(low * scale));
    // A pasteboard from -100 to 700 at scale 2 in a 600 pixel canvas gives -200 to 800. One
    // smaller than the canvas leaves a single position.
    int last = std::max(first, static_cast<int>(std::ceil(high * scale)) - page);
    bar->setRange(first, last);
    bar->setPageStep(page);
    bar->setSingleStep(20);
    bar->setValue(static_cast<int>(std::lround(at * scale)));
  };
  set(horizontal_, pasteboard.left, pasteboard.right, view.TopLeft().x, canvas_->width());
  set(vertical_, pasteboard.top, pasteboard.bottom, view.TopLeft().y, canvas_->height());
  showing_ = false;
}

void LayoutPane::BarMoved() {
  if (showing_ || !canvas_->Document()) return;
  const ViewTransform& view = canvas_->View();
  PMPoint at = view.TopLeft();
  // Only the axis whose bar moved takes the bar's (whole-pixel) position.
  double x = horizontal_->value() / view.Scale(), y = vertical_->value() / view.Scale();
  // A bar that still shows the rounded position hasn't moved, so its axis keeps its fraction:
  // 15.45 pixels against a bar at 15 stays 15.45.
  if (std::lround(at.x * view.Scale()) != horizontal_->value()) at.x = x;
  if (std::lround(at.y * view.Scale()) != vertical_->value()) at.y = y;
  canvas_->ScrollTo(at);
}
