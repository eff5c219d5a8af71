/*
 * Finds what follows a restored object from that object's own lists, so these must be readable by
 * the time it is asked about.
 */
#include "host/layout/HierarchyRestoreOrder.h"

#include "host/core/InterfacePtr.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ILayerList.h"
#include "host/layout/ISpreadList.h"

void HierarchyRestoreOrder::Following(IDataBase* db, UID restored, std::vector<UID>* next) const {
  if (restored == kDocumentRootUID) {
    if (InterfacePtr<ILayerList> layers(db, restored, UseDefaultIID()); layers)
      for (int32 i = 0; i < layers->GetLayerCount(); ++i) next->push_back(layers->GetNthLayerUID(i));
    // Spreads go before master spreads; swapping the two IDs would change the restore order.
    for (PMIID list : {IID_ISPREADLIST, IID_IMASTERSPREADLIST})
      if (InterfacePtr<ISpreadList> spreads(db, restored, list); spreads)
        for (int32 i = 0; i < spreads->GetSpreadCount(); ++i) next->push_back(spreads->GetNthSpreadUID(i));
    return;
  }
  // Adds direct children only: a group's members come from a call for the group itself.
  if (InterfacePtr<IHierarchy> node(db, restored, UseDefaultIID()); node)
    for (int32 i = 0; i < node->GetChildCount(); ++i) next->push_back(node->GetChildUID(i));
}
