// On every document (interface 0x181B03): linksets are selected as wholes.
// When the document's layout selection changes (message kind 0), every other
// page item of the outermost linkset of each selected item is added to the
// selection. Each outermost linkset is collected once; what is added is only
// what can be selected and is not selected yet (judged against the raw
// selection, a group's members included), and nothing is asked when nothing
// is to be added. The observer's own select call is reported to it again and
// ignored. A selection the Linksets panel made itself (the panel-made
// selection flag, interface 0x181B96 on the document, raised) is left as it is
// once, and the flag is cleared. Attached and detached by the responder.
#pragma once

#include "host/db/UIDList.h"
#include "host/selection/ActiveSelectionObserver.h"

class LinksetsUIDocumentSelectionObserver final : public ActiveSelectionObserver {
 public:
  explicit LinksetsUIDocumentSelectionObserver(IPMUnknown* boss);
  ~LinksetsUIDocumentSelectionObserver() override = default;

 protected:
  void HandleSelectionChanged(const ISelectionMessage* message) override;

 private:
  // The page items of the selected items' outermost linksets that are to be
  // added to `selection`.
  UIDList MissingMembers(ISelectionManager* selection) const;

  // True while the observer's own select call runs: its report is not acted on.
  bool extending_ = false;
};
