// What the Linksets panel shows of one document (its selected tree nodes and
// its open nodes), kept on that document while another one is in front, so
// that switching documents never carries one document's panel state into
// another and coming back shows it again.
//
// The state lives on the document object (UID-list data under 0x181B97 and
// 0x181B98, never saved, never in an undo step) and goes with the document
// when it closes. Nodes are kept by UID: the panel's tree nodes are UID nodes.
#pragma once

class IDataBase;
class IPanelControlData;

namespace LinksetsUIPanelDocumentState {

// Keeps the tree's selection and open nodes on `db`'s document; then
// deselects and closes every node, so that the tree holds nothing of it.
void Keep(IPanelControlData* panel, IDataBase* db);
// Opens the nodes kept on `db`'s document that the tree (already read for
// it) holds, each with the path to it (a kept node that has moved meanwhile
// is shown open where it is now), and selects the kept nodes it shows.
void Restore(IPanelControlData* panel, IDataBase* db);

}  // namespace LinksetsUIPanelDocumentState
