#include "ui/panel/LinksetsUIPanelTree.h"

#include "host/widgets/IControlView.h"
#include "host/widgets/IPanelControlData.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/ITreeViewMgr.h"
#include "ui/resources/LinksetsUIID.h"

namespace {
IControlView* TreeView(IPanelControlData* panel) {
  return panel ? panel->FindWidget(kLinksetsUITreeViewWidgetID) : nullptr;
}
}  // namespace

InterfacePtr<ITreeViewController> LinksetsUITreeSelection(IPanelControlData* panel) {
  return InterfacePtr<ITreeViewController>(TreeView(panel), IID_ITREEVIEWCONTROLLER);
}

InterfacePtr<ITreeViewMgr> LinksetsUITreeRows(IPanelControlData* panel) {
  return InterfacePtr<ITreeViewMgr>(TreeView(panel), IID_ITREEVIEWMGR);
}

NodeIDList LinksetsUISelectedNodes(IPanelControlData* panel) {
  InterfacePtr<ITreeViewController> selection = LinksetsUITreeSelection(panel);
  return selection ? selection->GetSelectedItems() : NodeIDList();
}
