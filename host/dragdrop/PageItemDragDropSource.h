// The host's own drag of page items, on the layout view (class 0x2D61): it
// carries the selected page items of the view's document under
// kPageItemFlavor, in a handler of class kPageItemDataExchangeHandlerBoss
// (list 0xF05). Page items whose class has a drag source of its own are
// dragged by that one instead (see DragGesture).
#pragma once

#include "host/dragdrop/CDragDropSource.h"

class PageItemDragDropSource final : public CDragDropSource {
 public:
  using CDragDropSource::CDragDropSource;
  // A drag starts when the view's document has selected page items.
  bool16 WillDrag(const MouseEvent& press) const override;
  bool16 DoAddDragContent(IDragDropController* controller) override;
};
