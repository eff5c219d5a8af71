// The layout target (interface 0x17F on a layout concrete side, class
// 0x2C61): the page items its selection part targets.
#pragma once

#include "host/core/HostIDs.h"
#include "host/core/IPMUnknown.h"
#include "host/db/UIDList.h"

class ILayoutTarget : public IPMUnknown {
 public:
  static constexpr PMIID kDefaultIID = IID_ILAYOUTTARGET;

  enum NestingOption : int32 {
    kKeepNestedItems = 0,
    kStripNestedItems = 1,  // leaves out items inside a selected group: the group stands for them
  };
  enum OrderOption : int32 {
    kSelectionOrder = 0,  // the order in which the items were selected
    kCreationOrder = 1,   // ascending UID, the order in which the items were made
  };

  // The targeted page items, in the document's database, read from the
  // selection at the time of the call. Items deleted since they were selected
  // are never listed. An empty list of no database once the selection part is
  // gone.
  virtual UIDList GetUIDList(NestingOption nesting, OrderOption order) const = 0;
};
