// The drawing walk of a spread: its pages, then its page items bottom layer
// first and in hierarchy order within a layer (a group's members right after
// the group), each by its IShape; then, so that what handlers draw lies on
// top of the content, one draw event (kDrawPageItemEvent) per item drawn, in
// the same order, with the port in the item's inner coordinates.
#pragma once

#include <functional>
#include <vector>

#include "host/core/HostTypes.h"
#include "host/db/UID.h"

class DrawEventDispatcher;
class IDataBase;
class IGraphicsPort;

struct SpreadDrawingOptions {
  uint32 drawFlags = 0;
  // False leaves out the pages and items and sends only the draw events.
  bool drawContent = true;
  // Told the item whose draw event comes next (a recording port notes it).
  std::function<void(UID item)> beforeDrawEvent;
  // Layers whose page items (with their members) are left out, draw events
  // too, as a view that hides them shows the spread.
  std::vector<UID> hiddenLayers;
};

namespace SpreadDrawing {
// Draws `spread` (a spread or master spread of `db`) onto `port`, whose user
// coordinates are pasteboard coordinates; `dispatcher` may be null (no
// events). False, drawing nothing, when `spread` is not a spread.
bool Draw(IDataBase* db, UID spread, IGraphicsPort* port, DrawEventDispatcher* dispatcher,
          const SpreadDrawingOptions& options = {});
// The page items of `spread` in drawing order. Every item comes once, even
// when a damaged hierarchy names it twice or in a cycle.
std::vector<UID> DrawingOrder(IDataBase* db, UID spread);
}  // namespace SpreadDrawing
