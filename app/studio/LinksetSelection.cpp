/*
 * Puts lists of page items into linkset terms. Membership comes from the document's
 * ILinksetsManager, which is asked about the items as given: no function here climbs from a
 * group's member to its group before asking. TopLevelItems is the one that climbs, and it needs
 * the hierarchy alone. The answers are worked out afresh from the list passed in, with no state
 * kept.
 */
#include "app/studio/LinksetSelection.h"

#include <QObject>

#include <algorithm>
#include <set>
#include <vector>

#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ISpread.h"
#include "model/manager/ILinksetsManager.h"

namespace {

QString Count(int n, const char* one, const char* many) {
  // `one` is used as it stands and `many` takes the number at %1, so 0 reads as a plural: "0
  // items".
  return n == 1 ? QObject::tr(one) : QObject::tr(many).arg(n);
}

}  // namespace

UIDList LinksetSelection::TopLevelItems(const UIDList& items) {
  IDataBase* db = items.GetDataBase();
  UIDList top(db);
  for (UID item : items.UIDs()) {
    UID at = item;
    for (int depth = 0; depth < 1000; ++depth) {  // a damaged hierarchy may loop
      InterfacePtr<IHierarchy> node(db, at, UseDefaultIID());
      UID parent = node ? node->GetParentUID() : kInvalidUID;
      InterfacePtr<ISpread> spread(db, parent, UseDefaultIID());
      // `at` still names the object below the spread here: a member of a group inside another
      // group ends at the outer group.
      if (parent == kInvalidUID || spread) break;
      at = parent;
    }
    // Two members of one group climb to the same object, which is listed once, at the first one's
    // place.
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
  // The item asked about is part of the answer even if the manager's collection leaves it out.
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
    // A root already seen is passed over, so its members are collected and compared once.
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
  int loose = 0;
  for (UID item : items.UIDs()) {
    UID root = manager ? manager->GetRootLinkset(item) : kInvalidUID;
    if (root == kInvalidUID)
      ++loose;
    else if (std::find(roots.begin(), roots.end(), root) == roots.end())
      roots.push_back(root);
  }
  int total = items.Length();
  QString all = Count(total, "1 item", "%1 items");
  if (roots.empty()) return all;
  // This form does not tell whether the linkset is complete: two selected items out of its five
  // read "2 items in" and its name.
  if (roots.size() == 1 && loose == 0) {
    InterfacePtr<IStringData> name(db, roots.front(), UseDefaultIID());
    return QObject::tr("%1 in %2").arg(all, name ? QString::fromStdString(name->GetString().GetUTF8()) : QString());
  }
  QString linksets = Count(static_cast<int>(roots.size()), "1 linkset", "%1 linksets");
  if (loose == 0) return QObject::tr("%1 (%2)").arg(linksets, all);
  // Four items from two linksets and one loose item give "2 linksets and 1 item (5 items)".
  return QObject::tr("%1 and %2 (%3)").arg(linksets, Count(loose, "1 item", "%1 items"), all);
}
