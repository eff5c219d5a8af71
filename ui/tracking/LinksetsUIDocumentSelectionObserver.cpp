#include "ui/tracking/LinksetsUIDocumentSelectionObserver.h"

#include "host/core/InterfacePtr.h"
#include "host/data/IBoolData.h"
#include "model/suite/ILinksetsLayoutSelectionSuite.h"
#include "ui/resources/LinksetsUIID.h"
#include "ui/tracking/LinksetsUIModelCommands.h"

LinksetsUIDocumentSelectionObserver::LinksetsUIDocumentSelectionObserver(IPMUnknown* boss)
    : ActiveSelectionObserver(boss, IID_ILINKSETSUIDOCUMENTSELECTIONOBSERVER) {}

void LinksetsUIDocumentSelectionObserver::HandleSelectionChanged(const ISelectionMessage* message) {
  ActiveSelectionObserver::HandleSelectionChanged(message);
  if (!message || message->GetMessageKind() != ISelectionMessage::kSelectionChanged) return;

  InterfacePtr<IBoolData> panelMade(this, IID_ILINKSETSUIPANELMADESELECTION);
  if (!panelMade) return;
  if (panelMade->GetBool()) {
    panelMade->Set(kFalse);
    return;
  }

  InterfacePtr<ISelectionManager> selection(QueryAbstractSelection());
  InterfacePtr<ILinksetsLayoutSelectionSuite> suite(selection.get(), UseDefaultIID());
  if (!suite) return;
  const UIDList selected = suite->GetSelectedItems();
  IDataBase* db = selected.GetDataBase();
  if (!db) return;

  UIDList additions(db);
  for (UID item : selected.UIDs()) {
    InterfacePtr<ILinksetsManager> manager = LinksetsUIModelCommands::DocumentManager(db);
    if (!manager) break;
    const UID root = manager->GetRootLinkset(item);
    if (root == kInvalidUID) continue;
    UIDList members(db);
    manager->CollectLinksetItems(root, &members);
    for (UID member : members.UIDs())
      if (!selected.Contains(member)) additions.Append(member);
  }
  // The document's own selection: it is the active context's while the
  // document is in front, and the additions belong to no other.
  if (!additions.IsEmpty())
    selection->SelectPageItems(additions, ISelectionManager::kAddTo, ISelectionManager::kDontScroll);
}
