/*
 * Both conversions shift a rectangle by the centre of the item's bounds, in opposite directions.
 */
#include "host/drawing/InnerCoordinates.h"

#include "host/core/HostObject.h"
#include "host/layout/IGeometry.h"

PMPoint InnerOrigin(const IPMUnknown* item) {
  // Borrowed: the caller holds the item.
  const IGeometry* geometry = BorrowInterface<IGeometry>(item);
  // Without geometry the origin is zero, so conversions change nothing.
  return geometry ? geometry->GetBounds().Center() : PMPoint{};
}

void TransformPasteboardRectToInner(const IPMUnknown* item, PMRect* rect) {
  if (!rect) return;
  // Bounds from 100 to 300 across give x 200: a left edge at 250 becomes 50.
  PMPoint origin = InnerOrigin(item);
  *rect = rect->Offset(-origin.x, -origin.y);
}

void TransformInnerRectToPasteboard(const IPMUnknown* item, PMRect* rect) {
  if (!rect) return;
  PMPoint origin = InnerOrigin(item);
  *rect = rect->Offset(origin.x, origin.y);
}
