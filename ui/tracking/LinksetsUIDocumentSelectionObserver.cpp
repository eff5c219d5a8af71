#include "ui/tracking/LinksetsUIDocumentSelectionObserver.h"

#include <unordered_set>

#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/data/IBoolData.h"
#include "host/db/IDataBase.h"
#include "model/suite/ILinksetsLayoutSelectionSuite.h"
#include "ui/resources/LinksetsUIID.h"
#include "ui/tracking/LinksetsUIModelCommands.h"

namespace {

bool IsPageItem(const IDataBase* db, UID uid) {
  return db->IsValidUID(uid) && db->Model().Classes().IsA(db->GetClass(uid), kPageItemBaseBoss);
}

}  // namespace

LinksetsUIDocumentSelectionObserver::LinksetsUIDocumentSelectionObserver(IPMUnknown* boss)
    : ActiveSelectionObserver(boss, IID_ILINKSETSUIDOCUMENTSELECTIONOBSERVER) {}

void LinksetsUIDocumentSelectionObserver::HandleSelectionChanged(const ISelectionMessage* message) {
  ActiveSelectionObserver::HandleSelectionChanged(message);
  if (extending_) return;
  if (!message || message->GetMessageKind() != ISelectionMessage::kSelectionChanged) return;

  InterfacePtr<IBoolData> panelMade(this, IID_ILINKSETSUIPANELMADESELECTION);
  if (!panelMade) return;
  if (panelMade->GetBool()) {
    panelMade->Set(kFalse);
    return;
  }

  InterfacePtr<ISelectionManager> selection(QueryAbstractSelection());
  if (!selection) return;
  const UIDList additions = MissingMembers(selection.get());
  if (additions.IsEmpty()) return;
  // The document's own selection: it is the active context's while the
  // document is in front, and the additions belong to no other.
  extending_ = true;
  selection->SelectPageItems(additions, ISelectionManager::kAddTo, ISelectionManager::kDontScroll);
  extending_ = false;
}

UIDList LinksetsUIDocumentSelectionObserver::MissingMembers(ISelectionManager* selection) const {
  InterfacePtr<ILinksetsLayoutSelectionSuite> suite(selection, UseDefaultIID());
  if (!suite) return UIDList();
  const UIDList selected = suite->GetSelectedItems();
  IDataBase* db = selected.GetDataBase();
  if (!db) return UIDList();
  InterfacePtr<ILinksetsManager> manager = LinksetsUIModelCommands::DocumentManager(db);
  if (!manager) return UIDList();

  // Everything selected, a selected group's members too: a member that is
  // selected with its group is selected, whatever the suite's list shows.
  const std::vector<UID> raw = selection->GetSelectedPageItems().UIDs();
  std::unordered_set<UID> present(raw.begin(), raw.end());
  std::unordered_set<UID> roots;
  UIDList additions(db);
  for (UID item : selected.UIDs()) {
    const UID root = manager->GetRootLinkset(item);
    if (root == kInvalidUID || !roots.insert(root).second) continue;
    UIDList members(db);
    manager->CollectLinksetItems(root, &members);
    // Members a damaged or not yet mended list still names (deleted objects,
    // spreads, the document) can never be selected.
    for (UID member : members.UIDs())
      if (IsPageItem(db, member) && present.insert(member).second) additions.Append(member);
  }
  return additions;
}
