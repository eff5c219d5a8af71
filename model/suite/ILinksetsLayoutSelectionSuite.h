// What the current layout selection holds, for the user interface. Asked of
// the active selection (abstract side), which forwards to the concrete side of
// each layout part of the selection.
#pragma once

#include "host/core/IPMUnknown.h"
#include "host/db/UIDList.h"
#include "model/resources/LinksetsID.h"

class ILinksetsLayoutSelectionSuite : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ILINKSETSLAYOUTSELECTIONSUITE;
  virtual bool16 HasLayoutTarget() = 0;
  // Makes a linkset of the selected page items; 0 made, 1 not.
  virtual ErrorCode CreateLinkset() = 0;
  virtual bool16 HasSelectedItems() = 0;
  // The selected page items; a list built from UIDRef::gNull when there is no
  // single layout selection.
  virtual UIDList GetSelectedItems() = 0;

  ~ILinksetsLayoutSelectionSuite() override = default;
};
