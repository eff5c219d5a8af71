#include "host/layout/HierarchyMending.h"

#include <unordered_map>
#include <vector>

#include "host/core/HostIDs.h"
#include "host/core/HostObject.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"

namespace {

// How many objects ahead of the one read the walks in UID order start loading
// objects (their headers at twice the distance): objects lie apart in memory
// in that order, since a file's are put back a spread at a time.
constexpr std::size_t kLoadAhead = 8;

// Every object of the document with a hierarchy (a node), in UID order, and
// a look-up from UID to node: a table by UID when the UIDs are dense enough,
// as in every document the host writes, else a hash.
class Nodes {
 public:
  explicit Nodes(IDataBase* db) {
    const ClassRegistry& classes = db->Model().Classes();
    // Per class: whether its objects have a hierarchy, and are spreads.
    struct Kind {
      bool node, spread;
    };
    std::unordered_map<ClassID, Kind> kinds;
    const std::vector<UID> uids = db->AllUIDs();
    const uint64_t highest = uids.empty() ? 0 : uids.back().Get();
    dense_ = highest <= 4 * static_cast<uint64_t>(uids.size()) + 1024;
    if (dense_) byUID_.assign(highest + 1, -1);
    for (std::size_t i = 0; i < uids.size(); ++i) {
      if (i + 2 * kLoadAhead < uids.size())
        if (const HostObject* ahead = db->Object(uids[i + 2 * kLoadAhead])) ahead->PrefetchHeader();
      if (i + kLoadAhead < uids.size())
        if (const HostObject* ahead = db->Object(uids[i + kLoadAhead])) ahead->Prefetch();
      const UID uid = uids[i];
      const ClassID cls = db->GetClass(uid);
      auto kind = kinds.find(cls);
      if (kind == kinds.end()) {
        const ResolvedClass* resolved = classes.Resolve(cls);
        kind = kinds.emplace(cls, Kind{resolved && resolved->Find(IID_IHIERARCHY), classes.IsA(cls, kSpreadBoss)})
                   .first;
      }
      if (!kind->second.node) continue;
      InterfacePtr<IHierarchy> node(db, uid, UseDefaultIID());
      if (!node) continue;
      const auto index = static_cast<int32>(uids_.size());
      if (dense_)
        byUID_[uid.Get()] = index;
      else
        sparse_.emplace(uid, index);
      uids_.push_back(uid);
      child_.push_back(!kind->second.spread);
      hierarchy_.push_back(std::move(node));
    }
  }
  int32 Count() const { return static_cast<int32>(uids_.size()); }
  UID At(int32 index) const { return uids_[index]; }
  IHierarchy* Hierarchy(int32 index) const { return hierarchy_[index].get(); }
  // The node of `uid`, or -1.
  int32 Find(UID uid) const {
    if (dense_) return uid.Get() < byUID_.size() ? byUID_[uid.Get()] : -1;
    auto found = sparse_.find(uid);
    return found == sparse_.end() ? -1 : found->second;
  }
  // The node `uid` names in the child list of node `owner`, or -1 when it
  // can't be a child there: no node, a spread (spreads are never children),
  // or `owner` itself.
  int32 FindChild(UID uid, int32 owner) const {
    const int32 index = Find(uid);
    return index >= 0 && index != owner && child_[index] ? index : -1;
  }
  // The node the object at `index` records as its parent, or -1 when that is
  // no node or the object itself.
  int32 RecordedParent(int32 index) const {
    const int32 parent = Find(hierarchy_[index]->GetParentUID());
    return parent == index ? -1 : parent;
  }
  bool IsChild(int32 index) const { return child_[index]; }

 private:
  std::vector<UID> uids_;
  std::vector<InterfacePtr<IHierarchy>> hierarchy_;
  std::vector<bool> child_;
  bool dense_ = false;
  std::vector<int32> byUID_;
  std::unordered_map<UID, int32> sparse_;
};

// Whether every child list names exactly the objects recording it as parent,
// each once (the common case, answered without building any list).
bool IsSound(const Nodes& nodes) {
  std::vector<bool> listed(nodes.Count(), false);
  int32 listedCount = 0;
  for (int32 owner = 0; owner < nodes.Count(); ++owner) {
    const IHierarchy* list = nodes.Hierarchy(owner);
    for (int32 i = 0; i < list->GetChildCount(); ++i) {
      const int32 child = nodes.FindChild(list->GetChildUID(i), owner);
      if (child < 0 || listed[child] || nodes.RecordedParent(child) != owner) return false;
      listed[child] = true;
      ++listedCount;
    }
  }
  int32 recordedCount = 0;
  for (int32 index = 0; index < nodes.Count(); ++index) {
    if (index + static_cast<int32>(kLoadAhead) < nodes.Count())
      __builtin_prefetch(nodes.Hierarchy(index + static_cast<int32>(kLoadAhead)));
    if (nodes.IsChild(index) && nodes.RecordedParent(index) >= 0) ++recordedCount;
  }
  return listedCount == recordedCount;
}

}  // namespace

namespace HierarchyMending {

bool Mend(IDataBase* db) {
  const Nodes nodes(db);
  if (IsSound(nodes)) return false;

  // Objects whose recorded parent is no node take the first node listing them.
  for (int32 owner = 0; owner < nodes.Count(); ++owner) {
    const IHierarchy* list = nodes.Hierarchy(owner);
    for (int32 i = 0; i < list->GetChildCount(); ++i)
      if (const int32 child = nodes.FindChild(list->GetChildUID(i), owner);
          child >= 0 && nodes.RecordedParent(child) < 0)
        nodes.Hierarchy(child)->SetParentUID(nodes.At(owner));
  }

  // Each list: its children that record it, once, then those it left out.
  std::vector<std::vector<int32>> recorded(nodes.Count());
  for (int32 index = 0; index < nodes.Count(); ++index)
    if (const int32 parent = nodes.RecordedParent(index); nodes.IsChild(index) && parent >= 0)
      recorded[parent].push_back(index);
  std::vector<bool> listed(nodes.Count(), false);
  for (int32 owner = 0; owner < nodes.Count(); ++owner) {
    IHierarchy* list = nodes.Hierarchy(owner);
    UIDList kept(db);
    bool same = true;
    for (int32 i = 0; i < list->GetChildCount(); ++i) {
      const int32 child = nodes.FindChild(list->GetChildUID(i), owner);
      if (child >= 0 && !listed[child] && nodes.RecordedParent(child) == owner) {
        listed[child] = true;
        kept.Append(nodes.At(child));
      } else {
        same = false;
      }
    }
    for (int32 child : recorded[owner])
      if (!listed[child]) {
        listed[child] = true;
        kept.Append(nodes.At(child));
        same = false;
      }
    if (!same) list->SetChildren(kept);
  }
  return true;
}

}  // namespace HierarchyMending
