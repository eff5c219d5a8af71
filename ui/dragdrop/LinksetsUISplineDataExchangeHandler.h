// Holds the layout page items dragged by the plug-in's page-item source
// (class 0x181B03): the list sits in the class's UIDList data (0x1006).
#pragma once

#include "host/dragdrop/CDataExchangeHandlerFor.h"
#include "ui/resources/LinksetsUIID.h"

class LinksetsUISplineDataExchangeHandler final : public CDataExchangeHandlerFor {
 public:
  using CDataExchangeHandlerFor::CDataExchangeHandlerFor;
  PMFlavor GetFlavor() const override { return kLinksetsUISplineFlavor; }
};
