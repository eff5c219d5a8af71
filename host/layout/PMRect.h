// Rectangles and points in pasteboard coordinates (points, y downwards).
#pragma once

#include <algorithm>

#include "host/core/HostTypes.h"

// Plain values for positions and areas, compared exactly by coordinate. Nothing here reorders
// swapped edges.
struct PMPoint {
  PMReal x = 0;
  PMReal y = 0;
  friend bool operator==(const PMPoint&, const PMPoint&) = default;
};

struct PMRect {
  PMReal left = 0;
  PMReal top = 0;
  PMReal right = 0;
  PMReal bottom = 0;

  PMReal Width() const { return right - left; }
  PMReal Height() const { return bottom - top; }
  PMPoint Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
  // True only for the all-zero rectangle; a point's bounds such as 5, 5, 5, 5 are not empty.
  bool IsEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  bool Contains(PMPoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
  // An empty rectangle isn't skipped: it stretches the result to the origin.
  PMRect Union(const PMRect& o) const {
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
  }
  PMRect Offset(PMReal dx, PMReal dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  friend bool operator==(const PMRect&, const PMRect&) = default;
};
