/*
 * Turns a click on a row into a selection change: the node comes from the row itself, the
 * controller from its parents, and the hook runs last, even when the selection stayed the same.
 */
#include "host/widgets/TreeNodeEventHandler.h"

#include "host/core/InterfacePtr.h"
#include "host/widgets/ITreeNodeIDData.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/IWidgetParent.h"

bool16 TreeNodeEventHandler::LButtonDn(const MouseEvent& event) {
  InterfacePtr<ITreeNodeIDData> node(this, UseDefaultIID());
  InterfacePtr<IWidgetParent> parent(this, UseDefaultIID());
  InterfacePtr<ITreeViewController> tree(
      parent ? static_cast<ITreeViewController*>(parent->QueryParentFor(IID_ITREEVIEWCONTROLLER)) : nullptr);
  if (!node || !node->Get().IsValid() || !tree) return kFalse;
  // A plain click on one of three selected rows leaves that one alone selected.
  if (!event.ShiftKeyDown())
    tree->SetSelection({node->Get()}, kTrue);
  else if (tree->IsSelected(node->Get()))
    tree->Deselect(node->Get(), kTrue);
  else
    tree->Select(node->Get(), kTrue);
  return HandleLButtonDnAfterSelectionProcessing(event);
}

bool16 TreeNodeEventHandler::HandleLButtonDnAfterSelectionProcessing(const MouseEvent&) { return kTrue; }
