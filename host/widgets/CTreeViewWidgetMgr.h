// Base of tree-view widget managers: ties widgets to nodes and indents them;
// a plug-in overrides CreateNodeWidget, GetNodeWidgetType, GetLevelIndent and
// FillNodeWidget.
#pragma once

#include "host/core/CPMUnknown.h"
#include "host/widgets/ITreeViewWidgetMgr.h"

class CTreeViewWidgetMgr : public CPMUnknown<ITreeViewWidgetMgr> {
 public:
  explicit CTreeViewWidgetMgr(IPMUnknown* boss, int32 style = 1)
      : CPMUnknown<ITreeViewWidgetMgr>(boss), style_(style) {}

  WidgetID GetNodeWidgetType(const NodeID&) const override { return kInvalidWidgetID; }
  PMReal GetLevelIndent(const NodeID&) const override { return 16.0; }
  bool16 FillNodeWidget(const NodeID&, IControlView*, int32) const override { return kTrue; }

  bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message = 0) const override;
  PMReal GetIndentForNode(const NodeID& node) const override;
  int32 GetStyle() const override { return style_; }

 private:
  int32 style_;
};
