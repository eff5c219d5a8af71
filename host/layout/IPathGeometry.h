// The outline of a spline item: its anchor points, closed or open, straight
// or curved (an ellipse is four points with curved segments).
#pragma once

#include <vector>

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/layout/PMRect.h"

class IPathGeometry : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_IPATHGEOMETRY;
  virtual const std::vector<PMPoint>& GetPoints() const = 0;
  virtual bool IsClosed() const = 0;
  virtual bool IsCurved() const = 0;
  virtual void SetPath(const std::vector<PMPoint>& points, bool closed, bool curved) = 0;
};
