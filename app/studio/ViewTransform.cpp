/*
 * Converts between widget pixels and pasteboard points from a zoom and a top left point. Zooming,
 * scrolling and fitting only change these two, so the mappings and the painter's transform stay in
 * agreement.
 */
#include "app/studio/ViewTransform.h"

#include <algorithm>

QPointF ViewTransform::ToWidget(PMPoint point) const {
  return {(point.x - topLeft_.x) * Scale(), (point.y - topLeft_.y) * Scale()};
}

PMPoint ViewTransform::ToPasteboard(QPointF point) const {
  return {point.x() / Scale() + topLeft_.x, point.y() / Scale() + topLeft_.y};
}

QTransform ViewTransform::PainterTransform() const {
  double scale = Scale();
  // The offset is in pixels because QTransform adds it after scaling.
  return QTransform(scale, 0, 0, scale, -topLeft_.x * scale, -topLeft_.y * scale);
}

void ViewTransform::ZoomAround(double zoom, QPointF fixed) {
  // Taken before the zoom changes, as it needs the old scale. At one pixel per point, going from
  // zoom 1 to 2 around (100, 50) moves the top left from (0, 0) to (50, 25).
  PMPoint under = ToPasteboard(fixed);
  zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
  topLeft_ = {under.x - fixed.x() / Scale(), under.y - fixed.y() / Scale()};
}

void ViewTransform::ScrollBy(QPointF pixels) {
  topLeft_ = {topLeft_.x + pixels.x() / Scale(), topLeft_.y + pixels.y() / Scale()};
}

void ViewTransform::Fit(const PMRect& area, QSizeF size, double margin) {
  // The floor of 1 point keeps an empty area from dividing by zero.
  double sx = (size.width() - 2 * margin) / std::max(1.0, area.Width());
  double sy = (size.height() - 2 * margin) / std::max(1.0, area.Height());
  zoom_ = std::clamp(std::min(sx, sy) / pixelsPerPoint_, kMinZoom, kMaxZoom);
  PMPoint centre = area.Center();
  topLeft_ = {centre.x - size.width() / 2 / Scale(), centre.y - size.height() / 2 / Scale()};
}

void ViewTransform::KeepWithin(const PMRect& pasteboard, QSizeF size) {
  auto keep = [](double start, double shown, double low, double high) {
    // A pasteboard from 0 to 100 in a view 300 long starts at -100, which leaves 100 free on each
    // side.
    if (high - low <= shown) return (low + high - shown) / 2;
    return std::clamp(start, low, high - shown);
  };
  topLeft_.x = keep(topLeft_.x, size.width() / Scale(), pasteboard.left, pasteboard.right);
  topLeft_.y = keep(topLeft_.y, size.height() / Scale(), pasteboard.top, pasteboard.bottom);
}
