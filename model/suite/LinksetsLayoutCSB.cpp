#include "model/suite/LinksetsLayoutCSB.h"

#include "host/alerts/CAlert.h"
#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/selection/ILayoutTarget.h"
#include "model/manager/ILinksetsManager.h"
#include "model/resources/LinksetsStringKeys.h"

namespace {
// The page items a layout target targets: a selected group stands for its
// members, in the order the user selected them.
UIDList TargetedItems(const ILayoutTarget* target) {
  return target->GetUIDList(ILayoutTarget::kStripNestedItems, ILayoutTarget::kSelectionOrder);
}

// A host group's member that lies in no linkset goes with its group, as on
// every other way of making a linkset.
bool HoldsMemberOfHostGroup(const UIDList& items, const ILinksetsManager* manager) {
  IDataBase* db = items.GetDataBase();
  for (UID item : items.UIDs()) {
    InterfacePtr<IHierarchy> hierarchy(db, item, UseDefaultIID());
    if (hierarchy && db->GetClass(hierarchy->GetParentUID()) == kGroupItemBoss &&
        manager->GetRootLinkset(item) == kInvalidUID)
      return true;
  }
  return false;
}
}  // namespace

bool16 LinksetsLayoutCSB::HasLayoutTarget() {
  InterfacePtr<ILayoutTarget> target(this, UseDefaultIID());
  return target ? kTrue : kFalse;
}

ErrorCode LinksetsLayoutCSB::CreateLinkset() {
  InterfacePtr<ILayoutTarget> target(this, UseDefaultIID());
  if (!target) return kFailure;
  UIDList items = TargetedItems(target);
  IDataBase* db = items.GetDataBase();
  if (!db) return kFailure;
  InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, IID_ILINKSETSMANAGER);
  if (!manager) return kFailure;
  if (HoldsMemberOfHostGroup(items, manager)) {
    CAlert::WarningAlert(PMString(kLinksetsItemInGroupAlertKey));
    return kFailure;
  }
  UID linkset = manager->CreateLinksetFromItems(items);
  return linkset != kInvalidUID ? kSuccess : kFailure;
}

bool16 LinksetsLayoutCSB::HasSelectedItems() {
  InterfacePtr<ILayoutTarget> target(this, UseDefaultIID());
  return target && TargetedItems(target).Length() > 0 ? kTrue : kFalse;
}

UIDList LinksetsLayoutCSB::GetSelectedItems() {
  UIDList items;
  InterfacePtr<ILayoutTarget> target(this, UseDefaultIID());
  if (target) items = TargetedItems(target);
  return items;
}
