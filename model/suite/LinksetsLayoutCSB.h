// The concrete side of the layout selection suite, on the host's layout
// concrete-suite class 0x2C61: answers from the layout target of its
// selection part, read afresh on every call.
#pragma once

#include "host/core/CPMUnknown.h"
#include "model/suite/ILinksetsLayoutSelectionSuite.h"

class LinksetsLayoutCSB final : public CPMUnknown<ILinksetsLayoutSelectionSuite> {
 public:
  explicit LinksetsLayoutCSB(IPMUnknown* boss) : CPMUnknown<ILinksetsLayoutSelectionSuite>(boss) {}

  // True exactly when the layout target is there.
  bool16 HasLayoutTarget() override;
  // Hands the targeted items, as read and even when empty, to the document's
  // manager; 1 without a target, database or manager, or when the manager
  // made no linkset.
  ErrorCode CreateLinkset() override;
  bool16 HasSelectedItems() override;
  // A copy of the targeted items; an empty list of no database without a target.
  UIDList GetSelectedItems() override;
};
