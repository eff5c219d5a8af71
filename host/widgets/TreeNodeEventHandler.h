// The event handler of a tree node's row widget (class kTreeNodeWidgetBoss):
// a left click selects the row's node in its tree view (with shift, adds it
// to the selection or takes it out), as the user's gesture, and then runs
// HandleLButtonDnAfterSelectionProcessing. Right clicks and double-clicks go
// on to the tree view.
#pragma once

#include "host/core/CPMUnknown.h"
#include "host/widgets/IEventHandler.h"

class TreeNodeEventHandler : public CPMUnknown<IEventHandler> {
 public:
  using CPMUnknown<IEventHandler>::CPMUnknown;
  // kFalse when the row has no node or lies in no tree view.
  bool16 LButtonDn(const MouseEvent& event) override;
  bool16 RButtonDn(const MouseEvent&) override { return kFalse; }
  bool16 ButtonDblClk(const MouseEvent&) override { return kFalse; }

 protected:
  // The step after the selection has changed; the host's answers kTrue.
  virtual bool16 HandleLButtonDnAfterSelectionProcessing(const MouseEvent& event);
};
