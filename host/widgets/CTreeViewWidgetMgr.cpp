#include "host/widgets/CTreeViewWidgetMgr.h"

#include "host/core/InterfacePtr.h"
#include "host/widgets/IControlView.h"
#include "host/widgets/ITreeNodeIDData.h"
#include "host/widgets/ITreeViewHierarchyAdapter.h"

namespace {
// An end to the walk up a damaged tree whose parents form a cycle.
constexpr int32 kMaxLevels = 256;
}  // namespace

bool16 CTreeViewWidgetMgr::ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message) const {
  if (!widget) return kFalse;
  if (InterfacePtr<ITreeNodeIDData> data(widget, UseDefaultIID()); data) data->Set(node);
  PMRect frame = widget->GetFrame();
  PMReal indent = GetIndentForNode(node);
  widget->SetFrame({indent, frame.top, indent + frame.Width(), frame.bottom});
  return FillNodeWidget(node, widget, message);
}

PMReal CTreeViewWidgetMgr::GetIndentForNode(const NodeID& node) const {
  InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, UseDefaultIID());
  if (!adapter) return 0;
  const NodeID root = adapter->GetRoot();
  int32 level = 0;
  NodeID up = adapter->GetParentOf(node);
  while (up.IsValid() && !(up == root) && level < kMaxLevels) {
    ++level;
    up = adapter->GetParentOf(up);
  }
  return level * GetLevelIndent(node);
}
