// The view of a panel the host shows and hides: a control view whose size
// requests pass through SnapPanelSize.
#pragma once

#include "host/widgets/CControlView.h"

class PalettePanelView : public CControlView {
 public:
  explicit PalettePanelView(IPMUnknown* boss) : CControlView(boss) {}

  PMPoint ConstrainDimensions(const PMPoint& size) const override { return SnapPanelSize(size); }

 protected:
  // The size (x: width, y: height) the panel takes when `size` is asked for;
  // the base accepts any.
  virtual PMPoint SnapPanelSize(const PMPoint& size) const { return size; }
};
