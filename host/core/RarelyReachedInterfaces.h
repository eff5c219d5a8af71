// The interfaces that walks over many objects (rows of a tree view, page
// items being drawn) do not ask for: pointer events, drags, observers and
// the subjects they watch, a widget's parent, tips, inline editing. An
// object's implementations of these lie after its others in its block, so
// that what the walks read shares fewer cache lines and loading an object
// ahead need not load them.
#pragma once

#include "host/core/HostIDs.h"

inline bool IsRarelyReached(PMIID iid) {
  switch (iid.Get()) {
    case IID_ISUBJECT.Get():
    case IID_IOBSERVER.Get():
    case IID_IWIDGETPARENT.Get():
    case IID_ITIPTEXTDATA.Get():
    case IID_IEVENTHANDLER.Get():
    case IID_IINLINEEDITEDITINGATTRIBUTES.Get():
    case IID_IDRAGDROPSOURCE.Get():
    case IID_IDRAGDROPTARGET.Get():
      return true;
    default:
      return false;
  }
}
