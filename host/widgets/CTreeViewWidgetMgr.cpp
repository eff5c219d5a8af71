/*
 * Ties a row widget to its node and shifts it right by the node's depth, then has the subclass
 * fill it.
 */
#include "host/widgets/CTreeViewWidgetMgr.h"

#include "host/core/InterfacePtr.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/ITreeNodeIDData.h"
#include "host/widgets/ITreeViewMgr.h"

bool16 CTreeViewWidgetMgr::ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message) const {
  if (!widget) return kFalse;
  if (InterfacePtr<ITreeNodeIDData> data(widget, UseDefaultIID()); data) data->Set(node);
  PMRect frame = widget->GetFrame();
  PMReal indent = GetIndentForNode(node);
  // The indent replaces the old left edge rather than adding to it, so a widget filled again does
  // not drift. Depth 2 at 16 points per level gives left 32.
  widget->SetFrame({indent, frame.top, indent + frame.Width(), frame.bottom});
  return FillNodeWidget(node, widget, message);
}

PMReal CTreeViewWidgetMgr::GetIndentForNode(const NodeID& node) const {
  // The tree view this manager sits on knows the depths of its nodes.
  InterfacePtr<ITreeViewMgr> tree(this, UseDefaultIID());
  return tree ? tree->GetNodeDepth(node) * GetLevelIndent(node) : 0;
}
