// The dragged data as a target sees it during a drag: the drag items and the
// flavors each promises.
#pragma once

#include <vector>

#include "host/core/IDs.h"
#include "host/dragdrop/TargetResponse.h"

class DataObjectIterator {
 public:
  DataObjectIterator() = default;
  explicit DataObjectIterator(std::vector<std::vector<PMFlavor>> promises) : items_(std::move(promises)) {}

  int32 CountItems() const { return static_cast<int32>(items_.size()); }
  // Whether every drag item promises `flavor`: the response can do it, with
  // that flavor. Data of no drag item gives no flavor.
  DragDrop::DataExchangeResponse FlavorExistsWithPriorityInAllObjects(PMFlavor flavor) const;

 private:
  std::vector<std::vector<PMFlavor>> items_;
};
