// What a drawing hands to whoever draws into it: the document being drawn,
// the port and the walk's number. Draw-event handlers take the port from the
// second field.
#pragma once

#include <cstddef>
#include <vector>

#include "host/core/HostTypes.h"
#include "host/db/UID.h"

class IDataBase;
class IGraphicsPort;

struct GraphicsContext {
  GraphicsContext(IDataBase* db, IGraphicsPort* drawnOn, int64 walk) : database(db), port(drawnOn), pass(walk) {}

  IDataBase* database = nullptr;
  IGraphicsPort* port = nullptr;
  // Each drawing walk has a number of its own (0 for none), never given to
  // another walk while the program runs. Nothing changes the document while a
  // walk draws, so a handler may keep what it worked out for the walk of this
  // number until the next one.
  int64 pass = 0;
  // The host's shapes keep here which of their layer palettes each layer of
  // `database` they drew shows, so that they work it out once per walk.
  struct LayerPlace {
    UID layer;
    std::size_t place;
  };
  std::vector<LayerPlace> layerPlaces;
};
