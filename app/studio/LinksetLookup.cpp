/*
 * Answers questions about linksets by asking the ILinksetsManager on the document's root object,
 * looked up anew for each call, so nothing is kept here between calls. Where there is no database
 * or no manager, the caller gets an empty answer instead of an error: kInvalidUID, a default
 * rectangle or an empty list.
 */
#include "app/studio/LinksetLookup.h"

#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ISpread.h"
#include "model/manager/ILinksetsManager.h"
#include "model/resources/LinksetsID.h"

namespace {

InterfacePtr<ILinksetsManager> Manager(IDataBase* db) {
  return db ? InterfacePtr<ILinksetsManager>(db, kDocumentRootUID, UseDefaultIID()) : InterfacePtr<ILinksetsManager>();
}

}  // namespace

bool LinksetLookup::IsLinkset(IDataBase* db, UID uid) {
  return db && db->IsValidUID(uid) && db->Model().Classes().IsA(db->GetClass(uid), kLinksetBoss);
}

UID LinksetLookup::OutermostOf(IDataBase* db, UID item) {
  InterfacePtr<ILinksetsManager> manager = Manager(db);
  if (!manager) return kInvalidUID;
  // A member of a host group may be linked itself, or its group may be.
  for (int depth = 0; depth < 1000 && db->IsValidUID(item); ++depth) {
    // Asked before climbing, so an item linked in its own right gives its own root and its group
    // is not looked at.
    UID root = manager->GetRootLinkset(item);
    if (root != kInvalidUID) return root;
    InterfacePtr<IHierarchy> node(db, item, UseDefaultIID());
    InterfacePtr<ISpread> spread(db, item, UseDefaultIID());
    // The climb ends at a spread or at an object without a hierarchy, after that object has been
    // asked for a root too.
    if (!node || spread) return kInvalidUID;
    item = node->GetParentUID();
  }
  return kInvalidUID;
}

UID LinksetLookup::ParentOf(IDataBase* db, UID uid) {
  InterfacePtr<ILinksetsManager> manager = Manager(db);
  return manager ? manager->GetParentLinkset(uid) : kInvalidUID;
}

QString LinksetLookup::NameOf(IDataBase* db, UID linkset) {
  // An object of another class gets an empty name here, even if it carries an IStringData.
  if (!IsLinkset(db, linkset)) return {};
  InterfacePtr<IStringData> name(db, linkset, UseDefaultIID());
  return name ? QString::fromStdString(name->GetString().GetUTF8()) : QString();
}

PMRect LinksetLookup::BoundsOf(IDataBase* db, UID linkset) {
  InterfacePtr<ILinksetsManager> manager = Manager(db);
  return manager ? manager->GetLinksetBounds(linkset) : PMRect{};
}

UIDList LinksetLookup::ItemsOf(IDataBase* db, UID linkset) {
  UIDList items(db);
  InterfacePtr<ILinksetsManager> manager = Manager(db);
  if (manager) manager->CollectLinksetItems(linkset, &items);
  return items;
}
