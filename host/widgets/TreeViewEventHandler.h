// The tree view's own event handler (class kTreeViewWidgetBoss): clicks on
// rows are the rows' business (TreeNodeEventHandler); the tree view itself
// handles no pointer event, so each operation answers kFalse. Plug-ins
// derive from it to give their tree a context menu or a double-click.
#pragma once

#include "host/core/CPMUnknown.h"
#include "host/widgets/IEventHandler.h"

class TreeViewEventHandler : public CPMUnknown<IEventHandler> {
 public:
  using CPMUnknown<IEventHandler>::CPMUnknown;
  bool16 LButtonDn(const MouseEvent&) override { return kFalse; }
  bool16 RButtonDn(const MouseEvent&) override { return kFalse; }
  bool16 ButtonDblClk(const MouseEvent&) override { return kFalse; }
};
