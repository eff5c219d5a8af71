/*
 * Puts a flat list of page items into linkset terms. The manager at the document's root names the
 * outermost linkset of an item, and the items found below that linkset are then gathered or
 * compared with the list. Nothing is kept between calls, so each answer reflects the document as
 * it is at that moment. A document without a manager counts as one whose items are in no linkset.
 */
#include "app/studio/LinksetSelection.h"

#include <QObject>

#include <algorithm>
#include <set>
#include <vector>

#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ISpread.h"
#include "model/manager/ILinksetsManager.h"

namespace {

// `one` is returned as it stands, while `many` needs a %1 for the number. Zero takes `many`, so 0
// gives "0 items".
QString Count(int n, const char* one, const char* many) {
  return n == 1 ? QObject::tr(one) : QObject::tr(many).arg(n);
}

bool IsGroup(IDataBase* db, UID item) {
  // Validity is asked first, so that the class is looked up only for a UID the database holds. An
  // item that is gone counts as a plain item, not as a group.
  return db->IsValidUID(item) && db->Model().Classes().IsA(db->GetClass(item), kGroupItemBoss);
}

// The selected page items `items` in words, a host group told as a group:
// "1 item", "3 items", "a group of 3 items" (one group alone, with its own
// page items), "2 groups", "1 group and 2 items".
QString Things(IDataBase* db, const std::vector<UID>& items) {
  std::vector<UID> groups;
  for (UID item : items)
    if (IsGroup(db, item)) groups.push_back(item);
  const int others = static_cast<int>(items.size() - groups.size());
  if (groups.empty()) return Count(others, "1 item", "%1 items");
  if (groups.size() == 1 && others == 0) {
    // A lone group is told by its direct children, so a group nested in it counts as one item.
    InterfacePtr<IHierarchy> group(db, groups.front(), UseDefaultIID());
    return Count(group ? group->GetChildCount() : 0, "a group of 1 item", "a group of %1 items");
  }
  QString told = Count(static_cast<int>(groups.size()), "1 group", "%1 groups");
  return others == 0 ? told : QObject::tr("%1 and %2").arg(told, Count(others, "1 item", "%1 items"));
}

}  // namespace

// Climbs from each item until the parent is a spread or there is no parent. An item without a
// hierarchy stands for itself.
UIDList LinksetSelection::TopLevelItems(const UIDList& items) {
  IDataBase* db = items.GetDataBase();
  UIDList top(db);
  for (UID item : items.UIDs()) {
    UID at = item;
    for (int depth = 0; depth < 1000; ++depth) {  // a damaged hierarchy may loop
      InterfacePtr<IHierarchy> node(db, at, UseDefaultIID());
      UID parent = node ? node->GetParentUID() : kInvalidUID;
      InterfacePtr<ISpread> spread(db, parent, UseDefaultIID());
      if (parent == kInvalidUID || spread) break;
      at = parent;
    }
    // Two members of one group both arrive at that group, which is taken once, at the place of the
    // first.
    if (!top.Contains(at)) top.Append(at);
  }
  return top;
}

UIDList LinksetSelection::OutermostLinksetItems(IDataBase* db, UID item) {
  UIDList items(db);
  InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, UseDefaultIID());
  UID root = manager ? manager->GetRootLinkset(item) : kInvalidUID;
  if (root == kInvalidUID) {
    items.Append(item);
    return items;
  }
  manager->CollectLinksetItems(root, &items);
  // The caller's item is in the result even when the collected members leave it out.
  if (!items.Contains(item)) items.Append(item);
  return items;
}

bool LinksetSelection::HoldsWholeLinksets(const UIDList& items) {
  IDataBase* db = items.GetDataBase();
  InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, UseDefaultIID());
  if (!manager) return true;
  std::set<UID> roots;
  for (UID item : items.UIDs()) {
    UID root = manager->GetRootLinkset(item);
    // The insertion fails for a root met before, so a linkset's members are collected once however
    // many of them are in the list.
    if (root == kInvalidUID || !roots.insert(root).second) continue;
    UIDList members(db);
    manager->CollectLinksetItems(root, &members);
    for (UID member : members.UIDs())
      if (!items.Contains(member)) return false;
  }
  return true;
}

QString LinksetSelection::Describe(const UIDList& items) {
  if (items.IsEmpty()) return QObject::tr("Nothing selected");
  IDataBase* db = items.GetDataBase();
  InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, UseDefaultIID());
  std::vector<UID> roots;
  std::vector<UID> loose;
  for (UID item : items.UIDs()) {
    UID root = manager ? manager->GetRootLinkset(item) : kInvalidUID;
    if (root == kInvalidUID)
      loose.push_back(item);
    else if (std::find(roots.begin(), roots.end(), root) == roots.end())
      roots.push_back(root);
  }
  // Counts the selected items, not the linkset's members: two selected out of five read "2 items
  // in ...".
  QString all = Things(db, items.UIDs());
  if (roots.empty()) return all;
  if (roots.size() == 1 && loose.empty()) {
    InterfacePtr<IStringData> name(db, roots.front(), UseDefaultIID());
    // Both places are filled in one call, so a %1 inside a linkset's name is left as text.
    return QObject::tr("%1 in %2").arg(all, name ? QString::fromStdString(name->GetString().GetUTF8()) : QString());
  }
  QString linksets = Count(static_cast<int>(roots.size()), "1 linkset", "%1 linksets");
  if (loose.empty()) return QObject::tr("%1 (%2)").arg(linksets, all);
  // Five items from two linksets with two loose ones give "2 linksets and 2 items (7 items)".
  return QObject::tr("%1 and %2 (%3)").arg(linksets, Things(db, loose), all);
}
