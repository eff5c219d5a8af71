/*
 * Transform, colour and width calls change one current state, which Save and Restore stack, while
 * path calls gather points still in user coordinates. StrokePath reduces those points to a
 * bounding box and hands it to StrokeRect, which maps it and copies the state into a record. The
 * transformation in force at the stroke therefore applies to the whole path.
 */
#include "host/drawing/RecordingPort.h"

#include <algorithm>

#include "host/text/Utf8.h"

void RecordingPort::Save() { saved_.push_back(state_); }

void RecordingPort::Restore() {
  if (saved_.empty()) return;
  state_ = saved_.back();
  saved_.pop_back();
}

void RecordingPort::Translate(PMReal dx, PMReal dy) {
  // The offset is in current user units, so it is scaled first: after Scale(2, 2), Translate(10,
  // 0) adds 20 to tx.
  state_.tx += dx * state_.sx;
  state_.ty += dy * state_.sy;
}

void RecordingPort::Scale(PMReal sx, PMReal sy) {
  state_.sx *= sx;
  state_.sy *= sy;
}

void RecordingPort::SetRGBColor(PMReal red, PMReal green, PMReal blue) {
  state_.rgb[0] = red;
  state_.rgb[1] = green;
  state_.rgb[2] = blue;
}

PMRect RecordingPort::Map(const PMRect& rect) const {
  PMReal x0 = rect.left * state_.sx + state_.tx, x1 = rect.right * state_.sx + state_.tx;
  PMReal y0 = rect.top * state_.sy + state_.ty, y1 = rect.bottom * state_.sy + state_.ty;
  // A negative scale swaps the mapped edges; min and max put them back in order.
  return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

void RecordingPort::StrokeRect(const PMRect& rect) {
  strokes_.push_back({item_, Map(rect), state_.width, {state_.rgb[0], state_.rgb[1], state_.rgb[2]}});
}

// Control points count towards the recorded box, which can therefore be larger than the curve
// itself.
void RecordingPort::CurveTo(PMPoint control1, PMPoint control2, PMPoint end) {
  path_.insert(path_.end(), {control1, control2, end});
}

void RecordingPort::StrokePath() {
  if (!path_.empty()) {
    PMRect box{path_[0].x, path_[0].y, path_[0].x, path_[0].y};
    for (PMPoint p : path_) box = box.Union({p.x, p.y, p.x, p.y});
    StrokeRect(box);
  }
  path_.clear();
}

PMReal RecordingPort::TextWidth(const std::string& utf8) {
  return static_cast<PMReal>(utf8::Length(utf8)) * state_.fontSize / 2;
}
