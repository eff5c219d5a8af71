#include "host/layout/HierarchyMending.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"

namespace HierarchyMending {

bool Mend(IDataBase* db) {
  const ClassRegistry& classes = db->Model().Classes();
  // Every object with a hierarchy, in UID order.
  std::vector<UID> nodes;
  std::unordered_map<UID, InterfacePtr<IHierarchy>> hierarchy;
  for (UID uid : db->AllUIDs())
    if (InterfacePtr<IHierarchy> node(db, uid, UseDefaultIID()); node) {
      nodes.push_back(uid);
      hierarchy.emplace(uid, std::move(node));
    }
  auto isChild = [&](UID uid) {
    return hierarchy.count(uid) && !classes.IsA(db->GetClass(uid), kSpreadBoss);
  };
  bool changed = false;

  // Objects whose recorded parent is no node take the first node listing them.
  for (UID owner : nodes) {
    const IHierarchy* list = hierarchy.at(owner).get();
    for (int32 i = 0; i < list->GetChildCount(); ++i) {
      const UID child = list->GetChildUID(i);
      if (child == owner || !isChild(child)) continue;
      IHierarchy* node = hierarchy.at(child).get();
      const UID parent = node->GetParentUID();
      if (parent != child && hierarchy.count(parent)) continue;
      node->SetParentUID(owner);
      changed = true;
    }
  }

  // Each list: its children that record it, once, then those it left out.
  std::unordered_map<UID, std::vector<UID>> recordedChildren;
  for (UID uid : nodes)
    if (isChild(uid))
      if (UID parent = hierarchy.at(uid)->GetParentUID(); parent != uid && hierarchy.count(parent))
        recordedChildren[parent].push_back(uid);
  for (UID owner : nodes) {
    IHierarchy* list = hierarchy.at(owner).get();
    UIDList kept(db);
    std::unordered_set<UID> listed;
    bool same = true;
    for (int32 i = 0; i < list->GetChildCount(); ++i) {
      const UID child = list->GetChildUID(i);
      if (isChild(child) && child != owner && hierarchy.at(child)->GetParentUID() == owner &&
          listed.insert(child).second)
        kept.Append(child);
      else
        same = false;
    }
    if (auto recorded = recordedChildren.find(owner); recorded != recordedChildren.end())
      for (UID child : recorded->second)
        if (listed.insert(child).second) {
          kept.Append(child);
          same = false;
        }
    if (same) continue;
    list->SetChildren(kept);
    changed = true;
  }
  return changed;
}

}  // namespace HierarchyMending
