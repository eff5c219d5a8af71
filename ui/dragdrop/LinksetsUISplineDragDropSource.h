// Starts drags of layout page items for the Linksets panel (added to the
// host's spline and group classes 0x6201 and 0x401): the drag carries the
// layout selection, as the layout selection suite reads it, under
// kLinksetsUISplineFlavor.
#pragma once

#include "host/dragdrop/CDragDropSource.h"

class LinksetsUISplineDragDropSource final : public CDragDropSource {
 public:
  using CDragDropSource::CDragDropSource;
  // No drag unless the Linksets panel is shown and the active selection has
  // selected items.
  bool16 WillDrag(const MouseEvent& press) const override;
  // False without a front document, with nothing selected, or when the
  // handler, its data or the drag item is missing.
  bool16 DoAddDragContent(IDragDropController* controller) override;
};
