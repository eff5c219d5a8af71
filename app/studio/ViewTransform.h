// How the layout canvas shows the pasteboard: a zoom and a scroll position.
// A widget point w and a pasteboard point p (in points) map as
//   w = (p - TopLeft()) * Scale()        p = w / Scale() + TopLeft()
// where Scale() is pixels per point (the zoom times the screen's pixels per
// point at actual size) and TopLeft() the pasteboard point shown at the
// widget's top left corner. Every gesture on the canvas maps the pointer
// with ToPasteboard (LayoutCanvas::ToPasteboard forwards to it); painting
// uses PainterTransform, so the host draws in points at any zoom.
#pragma once

#include <QPointF>
#include <QSizeF>
#include <QTransform>

#include "host/layout/PMRect.h"

class ViewTransform {
 public:
  static constexpr double kMinZoom = 0.05;
  static constexpr double kMaxZoom = 64;

  // `pixelsPerPoint`: the screen's pixels per point at actual size (100%).
  explicit ViewTransform(double pixelsPerPoint = 1) : pixelsPerPoint_(pixelsPerPoint) {}

  double Zoom() const { return zoom_; }  // 1 is actual size
  double Scale() const { return zoom_ * pixelsPerPoint_; }
  PMPoint TopLeft() const { return topLeft_; }

  QPointF ToWidget(PMPoint point) const;
  PMPoint ToPasteboard(QPointF point) const;
  QTransform PainterTransform() const;

  // Sets the zoom (kept within kMinZoom..kMaxZoom) so that the pasteboard
  // point under widget point `fixed` stays there.
  void ZoomAround(double zoom, QPointF fixed);
  // Shows `point` at the widget's top left.
  void ScrollTo(PMPoint point) { topLeft_ = point; }
  void ScrollBy(QPointF pixels);
  // The largest zoom that shows all of `area` in a widget of `size` with
  // `margin` pixels around it, centred.
  void Fit(const PMRect& area, QSizeF size, double margin);
  // Keeps the view over `pasteboard`: along an axis where the pasteboard is
  // smaller than the widget it is centred, else no edge of the widget shows
  // beyond it.
  void KeepWithin(const PMRect& pasteboard, QSizeF size);

 private:
  double pixelsPerPoint_;
  double zoom_ = 1;
  PMPoint topLeft_{0, 0};
};
