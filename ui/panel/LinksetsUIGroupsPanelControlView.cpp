/*
 * Snaps a proposed panel size to the allowed widths and heights, with the fixed heights tested
 * before the grid.
 */
#include "ui/panel/LinksetsUIGroupsPanelControlView.h"

#include <cmath>

namespace {
constexpr PMReal kTolerance = 1e-8;

// Truncation toward zero to a 32-bit integer, saturating outside its range.
int32 Trunc(PMReal value) {
  // The negated comparison also catches NaN, which a cast could not convert.
  if (!(value > -2147483648.0)) return INT32_MIN;
  if (!(value < 2147483647.0)) return INT32_MAX;
  return static_cast<int32>(value);
}
}  // namespace

// Example: for 243, 238 % 5 is 3, so the height becomes 5 * 48 + 5 = 245; 245 itself gives 240 % 5
// = 0 and stays.
PMPoint LinksetsUIGroupsPanelControlView::SnapPanelSize(const PMPoint& size) const {
  PMPoint snapped = size;
  if (snapped.x <= minWidth_ + kTolerance) snapped.x = minWidth_;
  const PMReal h = snapped.y;
  if (h <= minHeight_ + kTolerance)
    snapped.y = minHeight_;
  else if (h <= firstOpenHeight_ + kTolerance)
    snapped.y = firstOpenHeight_;
  else if (h >= maxHeight_ - kTolerance)
    snapped.y = maxHeight_;
  else if (Trunc(h - heightOffset_) % Trunc(heightStep_) != 0)
    snapped.y = heightStep_ * Trunc(h / heightStep_) + heightStep_;
  return snapped;
}
