// The one rule by which page items belong to the pages of a spread: an item
// lies over the page whose width its centre lies over (on the page, or on the
// pasteboard above or below it), counted in whole page widths from the
// spread's origin. Every centre lies over exactly one column: no gap and no
// overlap between neighbouring pages, whatever the rounding of their edges.
#pragma once

#include <cmath>

#include "host/core/HostTypes.h"

// The column of pasteboard x on a spread whose pages, `pageWidth` wide, begin
// at `originX`: 0 for the first page, below 0 before it, the page count or
// more past the last page. An x that is no number lies before the first page.
inline int32 PageColumn(PMReal x, PMReal originX, PMReal pageWidth) {
  // Far columns are all alike to every caller (before the first page, or
  // past the most pages a spread can have): kept within int32.
  constexpr PMReal kFarthest = 1 << 20;
  const PMReal column = std::floor((x - originX) / pageWidth);
  if (!(column > -kFarthest)) return -static_cast<int32>(kFarthest);
  return static_cast<int32>(std::fmin(column, kFarthest));
}
