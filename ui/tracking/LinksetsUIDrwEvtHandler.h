// Draws linkset outlines on the layout (class 0x181B05, interface 0x161E):
// whenever the host draws a page item that belongs to a linkset, strokes the
// bounds of that item's outermost linkset (the union of all its page items),
// line width 0, in the colour of the front document's active layer. Drawing
// for output (draw flag 0x1000) or with the view's adornments hidden (0x2000)
// gets no outline; neither does an item in no
// linkset, or a colour lookup that gives no three components. Always answers
// false, so the host's drawing and other handlers go on. Within one drawing
// walk each outermost linkset's outline and the colour are worked out once,
// for the first member drawn, and kept for the walk's other members; so are
// the outermost linkset of each drawn item's parent and the document's
// manager.
#pragma once

#include <optional>
#include <vector>

#include "host/core/CPMUnknown.h"
#include "host/db/UID.h"
#include "host/db/UIDTable.h"
#include "host/drawing/IDrawEventHandler.h"
#include "host/layout/PMRect.h"

class IDataBase;
class ILinksetsManager;
class IShape;

class LinksetsUIDrwEvtHandler final : public CPMUnknown<IDrawEventHandler> {
 public:
  using CPMUnknown<IDrawEventHandler>::CPMUnknown;
  // Registers for the page-item draw event (0x293A) with priority 3.
  void Register(DrawEventDispatcher* dispatcher) override;
  void Unregister(DrawEventDispatcher* dispatcher) override;
  bool16 HandleDrawEvent(ClassID eventClass, void* eventData) override;

 private:
  // What one drawing walk of one document has worked out so far.
  struct Walk {
    int64 pass = 0;
    IDataBase* db = nullptr;
    // The document's manager, borrowed for the walk (nothing changes the
    // document while a walk draws); nullptr until the walk's first event.
    ILinksetsManager* manager = nullptr;
    UIDTable<UID> roots;        // parent of a drawn item -> its outermost linkset
    UIDTable<PMRect> outlines;  // outermost linkset -> its bounds
    std::optional<std::vector<PMReal>> colour;

    // Begins the walk of `pass` in `db`, keeping the tables' room.
    void Begin(int64 walkPass, IDataBase* walkDb);
  };
  // The walk of `pass` (0: none, nothing kept) in `db`, begun afresh when it
  // is another than the last.
  Walk& WalkOf(int64 pass, IDataBase* db);
  // The outermost linkset of the item of `shape`, or kInvalidUID.
  static UID RootOf(Walk& walk, ILinksetsManager* manager, IShape* shape);

  Walk walk_;
  Walk unnumbered_;
};
