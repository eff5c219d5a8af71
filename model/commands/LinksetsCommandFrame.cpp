/*
 * Holds the steps that linkset commands share around their own changes. A command reports its
 * result through Report, finds linksets through the document's manager, and announces its item
 * list once the change is made.
 */
#include "model/commands/LinksetsCommandFrame.h"

#include <set>

#include "host/command/ErrorUtils.h"
#include "host/db/IDataBase.h"
#include "host/utils/IModelBroadcastUtils.h"
#include "host/utils/UtilsBoss.h"

void LinksetsCommandFrame::Report(ErrorCode result) {
  ErrorUtils::PMSetGlobalErrorCode(result, nullptr, nullptr, nullptr);
}

void LinksetsCommandFrame::Broadcast(const ICommand* command, IDataBase* db, PMIID protocol, UIDList* changedBy) {
  InterfacePtr<IModelBroadcastUtils> broadcast(UtilsBoss::QueryUtils<IModelBroadcastUtils>());
  if (broadcast) broadcast->BroadcastModelChange(db, ::GetClass(command), protocol, changedBy, 0);
}

void LinksetsCommandFrame::BroadcastItemList(ICommand* command) {
  if (!command->GetItemList() || command->GetItemList()->IsEmpty()) return;
  UIDList& items = command->GetItemListReference();
  Broadcast(command, items.GetDataBase(), IID_ILINKSETSGROUPLISTDATA, &items);
}

PMString* LinksetsCommandFrame::NewName(const char* key) { return new PMString(key); }

InterfacePtr<ILinksetsManager> LinksetsCommandFrame::DocumentManager(IDataBase* db) {
  return InterfacePtr<ILinksetsManager>(db, kDocumentRootUID, UseDefaultIID());
}

// A null database gives false.
bool LinksetsCommandFrame::IsLinkset(const IDataBase* db, UID uid) { return db && db->GetClass(uid) == kLinksetBoss; }

// For {a, b, c} with a and b under root R and c free, a is removed and R appended, giving {b, c,
// R}; b is then removed with R already present, leaving {c, R}.
void LinksetsCommandFrame::ReplaceByRoots(UIDList* items, const ILinksetsManager* manager) {
  // An appended root is not replaced again: in member lists forming a cycle
  // two linksets can each answer the other as root.
  std::set<UID> appended;
  for (int32 i = 0; i < items->Length(); ++i) {
    UID entry = items->At(i);
    if (appended.count(entry)) continue;
    UID root = manager->GetRootLinkset(entry);
    if (root == kInvalidUID || root == entry) continue;
    // Stepping back makes the next pass read the entry that moved into this place.
    items->Remove(i--);
    if (!items->Contains(root)) {
      items->Append(root);
      appended.insert(root);
    }
  }
}
