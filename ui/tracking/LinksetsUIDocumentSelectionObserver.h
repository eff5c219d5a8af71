// On every document (interface 0x181B03): linksets are selected as wholes.
// When the document's layout selection changes (message kind 0), every other
// page item of the outermost linkset of each selected item is added to the
// selection; the extended selection is reported again and then adds nothing.
// A selection the Linksets panel made itself (the panel-made selection flag,
// interface 0x181B96 on the document, raised) is left as it is once, and the
// flag is cleared. Attached and detached by the responder.
#pragma once

#include "host/selection/ActiveSelectionObserver.h"

class LinksetsUIDocumentSelectionObserver final : public ActiveSelectionObserver {
 public:
  explicit LinksetsUIDocumentSelectionObserver(IPMUnknown* boss);
  ~LinksetsUIDocumentSelectionObserver() override = default;

 protected:
  void HandleSelectionChanged(const ISelectionMessage* message) override;
};
