#include "model/suite/LinksetsLayoutCSB.h"

#include "host/core/InterfacePtr.h"
#include "host/selection/ILayoutTarget.h"
#include "model/manager/ILinksetsManager.h"

namespace {
// The page items a layout target targets: a selected group stands for its
// members, in the order the user selected them.
UIDList TargetedItems(const ILayoutTarget* target) {
  return target->GetUIDList(ILayoutTarget::kStripNestedItems, ILayoutTarget::kSelectionOrder);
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
