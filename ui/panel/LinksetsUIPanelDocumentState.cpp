#include "ui/panel/LinksetsUIPanelDocumentState.h"

#include "host/core/InterfacePtr.h"
#include "host/data/IUIDListData.h"
#include "host/db/IDataBase.h"
#include "host/widgets/ITreeViewController.h"
#include "host/widgets/ITreeViewMgr.h"
#include "host/widgets/UIDNodeID.h"
#include "ui/panel/LinksetsUIPanelTree.h"
#include "ui/resources/LinksetsUIID.h"

namespace LinksetsUIPanelDocumentState {

namespace {

InterfacePtr<IUIDListData> Kept(IDataBase* db, PMIID which) {
  return InterfacePtr<IUIDListData>(db, kDocumentRootUID, which);
}

UIDList UIDsOf(IDataBase* db, const NodeIDList& nodes) {
  UIDList uids(db);
  for (const NodeID& node : nodes)
    if (const UIDNodeID* uidNode = UIDNodeID::From(node)) uids.Append(uidNode->GetUID());
  return uids;
}

// Whether the tree shows a row for `node` (found by node, not row by row).
bool IsShown(const ITreeViewMgr* rows, const NodeID& node) { return rows->GetNodeWidget(node) != nullptr; }

}  // namespace

void Keep(IPanelControlData* panel, IDataBase* db) {
  InterfacePtr<ITreeViewController> selection = LinksetsUITreeSelection(panel);
  InterfacePtr<ITreeViewMgr> rows = LinksetsUITreeRows(panel);
  if (!selection || !rows) return;
  NodeIDList open;
  for (int32 row = 0; row < rows->GetRowCount(); ++row)
    if (rows->IsRowExpanded(row)) open.push_back(rows->GetRowNode(row));
  if (db) {
    if (InterfacePtr<IUIDListData> kept = Kept(db, IID_ILINKSETSUIPANELSELECTEDNODES))
      kept->Set(UIDsOf(db, selection->GetSelectedItems()));
    if (InterfacePtr<IUIDListData> kept = Kept(db, IID_ILINKSETSUIPANELOPENNODES)) kept->Set(UIDsOf(db, open));
  }
  if (!selection->GetSelectedItems().empty()) selection->DeselectAll();
  // In row order: closing a node takes the rows below it away at once, and
  // the open nodes among them are then only forgotten as open. The rows are
  // put in place once, after the last.
  rows->CollapseNodes(open);
}

void Restore(IPanelControlData* panel, IDataBase* db) {
  InterfacePtr<ITreeViewController> selection = LinksetsUITreeSelection(panel);
  InterfacePtr<ITreeViewMgr> rows = LinksetsUITreeRows(panel);
  if (!selection || !rows || !db) return;
  if (InterfacePtr<IUIDListData> kept = Kept(db, IID_ILINKSETSUIPANELOPENNODES); kept && kept->GetItemList()) {
    // Kept in row order, so the last come first: expanding a node opens the
    // path to it, and the open nodes above it are then expanded already (a
    // deep chain of open linksets is read once, not once per level). The
    // rows are put in place once, after the last.
    const std::vector<UID>& open = kept->GetItemList()->UIDs();
    NodeIDList nodes;
    nodes.reserve(open.size());
    for (auto uid = open.rbegin(); uid != open.rend(); ++uid) nodes.push_back(UIDNodeID::Create(*uid));
    rows->ExpandNodes(nodes);
  }
  if (InterfacePtr<IUIDListData> kept = Kept(db, IID_ILINKSETSUIPANELSELECTEDNODES); kept && kept->GetItemList()) {
    NodeIDList nodes;
    for (UID uid : kept->GetItemList()->UIDs())
      if (const NodeID node = UIDNodeID::Create(uid); IsShown(rows, node)) nodes.push_back(node);
    if (!nodes.empty()) selection->SetSelection(nodes);
  }
}

}  // namespace LinksetsUIPanelDocumentState
