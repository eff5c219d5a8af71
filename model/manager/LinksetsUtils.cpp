#include "model/manager/LinksetsUtils.h"

#include "host/core/InterfacePtr.h"
#include "host/layout/IHierarchy.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/manager/ILinksetsManager.h"

UID LinksetsUtils::GetParentLinkset(const UIDRef& item) const {
  if (!item.GetDataBase()) return kInvalidUID;
  InterfacePtr<ILinksetsManager> manager(item.GetDataBase(), kDocumentRootUID, UseDefaultIID());
  return manager ? manager->GetParentLinkset(item.GetUID()) : kInvalidUID;
}

UID LinksetsUtils::GetFirstItemSpread(const UIDRef& linkset) const {
  if (!linkset.GetDataBase()) return kInvalidUID;
  InterfacePtr<ILinksetsItemListData> members(linkset, UseDefaultIID());
  if (!members || members->GetCount() == 0) return kInvalidUID;
  // The stored spread is not consulted, and a first member that is a linkset
  // has no hierarchy: kInvalidUID.
  InterfacePtr<IHierarchy> first(linkset.GetDataBase(), members->GetItem(0), UseDefaultIID());
  return first ? first->GetSpreadUID() : kInvalidUID;
}
