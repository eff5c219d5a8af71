// The drop-target flavor helper the plug-in offers the host (class
// 0x181B04): it declines every drag, and its drop does nothing and answers 1.
// Both are the base's behaviour.
#pragma once

#include "host/dragdrop/CDragDropTargetFlavorHelper.h"

class LinksetsUIFlavorHelper final : public CDragDropTargetFlavorHelper {
 public:
  using CDragDropTargetFlavorHelper::CDragDropTargetFlavorHelper;
};
