// Renames a linkset when the edit of its name in the tree is committed,
// through the model's rename command (one undo step). A name another
// linkset already has is refused with a warning, and the old name is put
// back into the edit text; an unchanged name does nothing.
#pragma once

#include "host/widgets/InLineEditObserver.h"

class LinksetsUITextInLineEditObserver final : public InLineEditObserver {
 public:
  explicit LinksetsUITextInLineEditObserver(IPMUnknown* boss) : InLineEditObserver(boss, IID_IOBSERVER) {}
  // Attach to (detach from) the name widget's own subject for its text.
  void AutoAttach() override;
  void AutoDetach() override;
  void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
};
