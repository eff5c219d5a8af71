#include "tests/support/IndexedAnswers.h"

#include <set>

#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/manager/ILinksetsManager.h"
#include "model/resources/LinksetsStringKeys.h"

namespace {

// The first linkset of the document's list, in list order, whose members
// hold `item`; a linkset listed again counts at its first place, and an entry
// without a member list ends the search.
UID PlainParent(IDataBase* db, UID item) {
  InterfacePtr<ILinksetsGroupListData> linksets(db, kDocumentRootUID, UseDefaultIID());
  if (!linksets) return kInvalidUID;
  std::set<UID> searched;
  for (UID entry : linksets->GetLinksets()->UIDs()) {
    if (!searched.insert(entry).second) continue;
    InterfacePtr<ILinksetsItemListData> members(db, entry, UseDefaultIID());
    if (!members) return kInvalidUID;
    if (members->FindItem(item) >= 0) return entry;
  }
  return kInvalidUID;
}

// Climbs the plain parents: the top-most linkset above `item` (itself when a
// linkset without parent), ending a cycle at the last one before a repeat.
UID PlainRoot(IDataBase* db, UID item) {
  UID top = item;
  std::set<UID> seen{item};
  for (UID parent = PlainParent(db, top); parent != kInvalidUID && seen.insert(parent).second;
       parent = PlainParent(db, top))
    top = parent;
  return db->GetClass(top) == kLinksetBoss ? top : kInvalidUID;
}

bool PlainIsIn(IDataBase* db, UID linkset, UID item) {
  std::set<UID> seen{item};
  for (UID parent = PlainParent(db, item); parent != kInvalidUID; parent = PlainParent(db, parent)) {
    if (parent == linkset) return true;
    if (!seen.insert(parent).second) return false;
  }
  return false;
}

// The default name tried number by number with the manager's search by name.
std::string PlainNewName(const ILinksetsManager* manager) {
  PMString base(kLinksetsLinksetKey);
  base.Translate();
  for (int64 n = 1;; ++n) {
    PMString candidate = base;
    candidate.Append(" ");
    candidate.AppendNumber(n);
    if (manager->FindLinksetByName(candidate) == kInvalidUID) return candidate.GetUTF8();
  }
}

std::string PlainCopyName(IDataBase* db, const ILinksetsManager* manager, UID linkset) {
  InterfacePtr<IStringData> name(db, linkset, IID_ISTRINGDATA);
  if (!name) return "";
  PMString base = name->GetString();
  base.Append(PMString(kLinksetsBreakCopyKey).Translated());
  PMString candidate = base;
  for (int32 n = 2;; ++n) {
    if (manager->FindLinksetByName(candidate) == kInvalidUID) return candidate.GetUTF8();
    candidate = base;
    candidate.Append(" ");
    candidate.AppendNumber(n);
    if (n == 999) return candidate.GetUTF8();
  }
}

std::string Of(UID uid) { return std::to_string(uid.Get()); }

}  // namespace

std::vector<std::string> IndexedAnswerFaults(IDataBase* db, std::size_t mostAsked) {
  std::vector<std::string> faults;
  InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, UseDefaultIID());
  InterfacePtr<ILinksetsGroupListData> linksets(db, kDocumentRootUID, UseDefaultIID());
  if (!manager || !linksets) return faults;

  // Objects, what the lists name (members of no object included), the next
  // UID and no UID at all.
  std::set<UID> asked;
  auto ask = [&](UID uid) {
    if (asked.size() < mostAsked) asked.insert(uid);
  };
  ask(kInvalidUID);
  ask(db->NextUID());
  for (UID entry : linksets->GetLinksets()->UIDs()) {
    ask(entry);
    if (InterfacePtr<ILinksetsItemListData> members(db, entry, UseDefaultIID()); members)
      for (int32 i = 0; i < members->GetCount(); ++i) ask(members->GetItem(i));
  }
  for (UID uid : db->AllUIDs()) ask(uid);

  for (UID uid : asked) {
    const UID parent = manager->GetParentLinkset(uid), plainParent = PlainParent(db, uid);
    if (parent != plainParent)
      faults.push_back("the parent of " + Of(uid) + " is " + Of(parent) + ", the lists say " + Of(plainParent));
    const UID root = manager->GetRootLinkset(uid), plainRoot = PlainRoot(db, uid);
    if (root != plainRoot)
      faults.push_back("the root of " + Of(uid) + " is " + Of(root) + ", the lists say " + Of(plainRoot));
    if (plainRoot != kInvalidUID && bool(manager->IsInLinkset(plainRoot, uid)) != PlainIsIn(db, plainRoot, uid))
      faults.push_back("whether " + Of(uid) + " lies in " + Of(plainRoot) + " is answered otherwise than the lists say");
  }
  const std::string name = manager->GetNewLinksetName().GetUTF8(), plainName = PlainNewName(manager);
  if (name != plainName) faults.push_back("the new name is \"" + name + "\", the lists say \"" + plainName + "\"");
  std::size_t named = 0;
  for (UID entry : linksets->GetLinksets()->UIDs()) {
    if (++named > mostAsked) break;
    const std::string copy = manager->GetCopyLinksetName(entry).GetUTF8(), plainCopy = PlainCopyName(db, manager, entry);
    if (copy != plainCopy)
      faults.push_back("the copy name of " + Of(entry) + " is \"" + copy + "\", the lists say \"" + plainCopy + "\"");
  }
  return faults;
}
