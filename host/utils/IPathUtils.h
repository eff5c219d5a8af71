// The host's classification of paths into shape kinds.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"

class IPathGeometry;

class IPathUtils : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IPATHUTILS;
  enum ShapeKind : int32 {
    kPoint = 0,
    kLine = 1,
    kSquare = 2,
    kRectangle = 3,
    kCircle = 4,
    kOval = 5,
    kRegularPolygon = 6,
    kIrregularPolygon = 7,
    kUndefinedShape = 8,
  };
  // Sides and radii within 0.01 points (or 0.01 %) of each other count as equal.
  virtual ShapeKind ClassifyPath(const IPathGeometry* path) const = 0;
};
