// The Linksets panel's view: the host's palette panel with a size rule.
// Widths up to 200 become 200; heights up to 200 become 200, up to 240
// become 240, from 2048 become 2048, and others off the 5-point grid (offset
// 5) go up to it. The grid is applied after the maximum, so a height just
// below 2048 may end above it.
#pragma once

#include "host/widgets/PalettePanelView.h"

class LinksetsUIGroupsPanelControlView final : public PalettePanelView {
 public:
  explicit LinksetsUIGroupsPanelControlView(IPMUnknown* boss) : PalettePanelView(boss) {}

 protected:
  PMPoint SnapPanelSize(const PMPoint& size) const override;

 private:
  const PMReal minHeight_ = 200.0;
  const PMReal minWidth_ = 200.0;
  const PMReal firstOpenHeight_ = 240.0;
  const PMReal maxHeight_ = 2048.0;
  const PMReal heightStep_ = 5.0;
  const PMReal heightOffset_ = 5.0;
};
