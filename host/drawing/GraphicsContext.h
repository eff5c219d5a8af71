// What a drawing hands to whoever draws into it: the document being drawn,
// the port and the walk's number. Draw-event handlers take the port from the
// second field.
#pragma once

#include "host/core/HostTypes.h"

class IDataBase;
class IGraphicsPort;

struct GraphicsContext {
  IDataBase* database = nullptr;
  IGraphicsPort* port = nullptr;
  // Each drawing walk has a number of its own (0 for none), never given to
  // another walk while the program runs. Nothing changes the document while a
  // walk draws, so a handler may keep what it worked out for the walk of this
  // number until the next one.
  int64 pass = 0;
};
