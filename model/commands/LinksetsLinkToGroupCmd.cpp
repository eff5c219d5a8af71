/*
 * Moves the entries of the item list into the target linkset's member list. Link swaps entries for
 * their roots in a copy, filters that copy, takes top-level linksets off their spreads and then
 * appends the rest to the target. Do hands the result to Report, and DoNotify broadcasts the
 * target instead of the entries.
 */
#include "model/commands/LinksetsLinkToGroupCmd.h"

#include "host/data/IUIDData.h"
#include "host/data/IUIDRefData.h"
#include "host/db/IDataBase.h"
#include "model/commands/LinksetsCommandFrame.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/resources/LinksetsStringKeys.h"

using namespace LinksetsCommandFrame;

void LinksetsLinkToGroupCmd::Do() { Report(Link()); }

ErrorCode LinksetsLinkToGroupCmd::Link() {
  const UIDList* itemList = GetItemList();
  if (!itemList || itemList->IsEmpty()) return kFailure;
  IDataBase* db = itemList->GetDataBase();
  if (!db) return kFailure;
  InterfacePtr<IUIDRefData> targetData(this, UseDefaultIID());
  if (!targetData || targetData->GetUID() == kInvalidUID) return kFailure;
  const UIDRef target = targetData->GetRef();
  InterfacePtr<ILinksetsManager> manager = DocumentManager(db);
  if (!manager) return kFailure;

  UIDList replaced = *itemList;
  ReplaceByRoots(&replaced, manager);
  // Leave out the target and its ancestors, and repeats, so that no linkset
  // becomes its own ancestor and no member is listed twice.
  UIDList items(db);
  for (UID entry : replaced.UIDs()) {
    // With target T nested in top-level A, entry A is dropped because T lies in it. A member of T
    // was already replaced by A, so it is dropped too, and a list of just that member fails below.
    if (entry == target.GetUID() || manager->IsInLinkset(entry, target.GetUID()) || items.Contains(entry)) continue;
    items.Append(entry);
  }
  if (items.IsEmpty()) return kFailure;

  for (UID entry : items.UIDs()) {
    // This has to run before the append: once in the target, a linkset has a parent and would be
    // skipped here, staying on its spread's list too.
    if (!IsLinkset(db, entry) || manager->GetParentLinkset(entry) != kInvalidUID) continue;
    InterfacePtr<IUIDData> spread(db, entry, UseDefaultIID());
    if (!spread) break;
    InterfacePtr<ILinksetsItemListData> spreadMembers(db, spread->GetUID(), UseDefaultIID());
    if (!spreadMembers) break;
    spreadMembers->RemoveItem(entry);
  }

  InterfacePtr<ILinksetsItemListData> targetMembers(target, UseDefaultIID());
  if (!targetMembers) return kFailure;
  targetMembers->AddItems(items);
  return kSuccess;
}

void LinksetsLinkToGroupCmd::DoNotify() {
  const UIDList* items = GetItemList();
  InterfacePtr<IUIDRefData> targetData(this, UseDefaultIID());
  if (!items || !targetData) return;
  UIDList target(targetData->GetRef());
  Broadcast(this, items->GetDataBase(), IID_ILINKSETSITEMLISTDATA, &target);
}

PMString* LinksetsLinkToGroupCmd::CreateName() { return NewName(kLinksetsLinkToGroupCmdNameKey); }
