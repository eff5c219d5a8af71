#include "model/commands/LinksetsChangeGroupSpreadCmd.h"

#include <set>

#include "host/core/ObjectModel.h"
#include "host/data/IUIDData.h"
#include "host/data/IUIDRefData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "model/commands/LinksetsCommandFrame.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/resources/LinksetsStringKeys.h"

using namespace LinksetsCommandFrame;

namespace {

// The spread of the first page item below `linkset`, depth first in member
// order; UIDRef::gNull when there is none. `visited` ends the search over
// member lists that form a cycle.
UIDRef FindSpread(IDataBase* db, UID linkset, std::set<UID>* visited) {
  if (!visited->insert(linkset).second) return UIDRef::gNull;
  InterfacePtr<ILinksetsItemListData> members(db, linkset, UseDefaultIID());
  if (!members) return UIDRef::gNull;
  for (int32 i = 0; i < members->GetCount(); ++i) {
    UID member = members->GetItem(i);
    if (db->Model().Classes().IsA(db->GetClass(member), kPageItemBaseBoss)) {
      InterfacePtr<IHierarchy> hierarchy(db, member, UseDefaultIID());
      // An item off every spread names no spread.
      if (!hierarchy || hierarchy->GetSpreadUID() == kInvalidUID) return UIDRef::gNull;
      return UIDRef(db, hierarchy->GetSpreadUID());
    }
    UIDRef found = FindSpread(db, member, visited);
    if (found != UIDRef::gNull) return found;
  }
  return UIDRef::gNull;
}

}  // namespace

void LinksetsChangeGroupSpreadCmd::Do() { Report(ChangeSpread()); }

ErrorCode LinksetsChangeGroupSpreadCmd::ChangeSpread() {
  const UIDList* itemList = GetItemList();
  if (!itemList) return kFailure;
  const UIDList items = *itemList;
  IDataBase* db = items.GetDataBase();
  if (!db) return kFailure;
  InterfacePtr<IUIDRefData> targetData(this, UseDefaultIID());
  if (!targetData) return kFailure;
  UIDRef target = targetData->GetRef();
  InterfacePtr<ILinksetsManager> manager = DocumentManager(db);
  if (!manager) return kFailure;

  for (UID linkset : items.UIDs()) {
    if (!IsLinkset(db, linkset)) break;
    if (target == UIDRef::gNull) {
      std::set<UID> visited;
      target = FindSpread(db, linkset, &visited);
      if (target == UIDRef::gNull) break;
    }
    InterfacePtr<IUIDData> spread(db, linkset, UseDefaultIID());
    if (!spread) break;
    const UID old = spread->GetUID();
    if (target.GetUID() != old) {
      if (manager->GetParentLinkset(linkset) == kInvalidUID) {
        // Both lists are found before anything changes, so that a top-level
        // linkset never leaves one list without entering the other. A
        // recorded "spread" that is no spread (a damaged file) lists nothing.
        InterfacePtr<ILinksetsItemListData> oldMembers;
        if (db->Model().Classes().IsA(db->GetClass(old), kSpreadBoss)) {
          oldMembers = InterfacePtr<ILinksetsItemListData>(db, old, UseDefaultIID());
          if (!oldMembers) break;
        }
        InterfacePtr<ILinksetsItemListData> newMembers(target, UseDefaultIID());
        if (!newMembers) break;
        spread->Set(target.GetUID());
        if (oldMembers) oldMembers->RemoveItem(linkset);
        newMembers->AddItems(UIDList(UIDRef(db, linkset)));
      } else {
        spread->Set(target.GetUID());
      }
    }
    UIDList nested(db);
    manager->CollectNestedLinksets(linkset, &nested);
    for (UID inner : nested.UIDs()) {
      InterfacePtr<IUIDData> innerSpread(db, inner, UseDefaultIID());
      if (!innerSpread) break;
      if (innerSpread->GetUID() != target.GetUID()) innerSpread->Set(target.GetUID());
    }
  }
  return kSuccess;
}

void LinksetsChangeGroupSpreadCmd::DoNotify() { BroadcastItemList(this); }

PMString* LinksetsChangeGroupSpreadCmd::CreateName() { return NewName(kLinksetsChangeGroupSpreadCmdNameKey); }
