// Holds the tree nodes dragged in the Linksets panel (class 0x181B02): the
// list sits in the class's UIDList data (0x1006).
#pragma once

#include "host/dragdrop/CDataExchangeHandlerFor.h"
#include "ui/resources/LinksetsUIID.h"

class LinksetsUITreeNodeDataExchangeHandler final : public CDataExchangeHandlerFor {
 public:
  using CDataExchangeHandlerFor::CDataExchangeHandlerFor;
  PMFlavor GetFlavor() const override { return kLinksetsUITreeNodeFlavor; }
};
