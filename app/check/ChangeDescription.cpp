/*
 * Compares two databases object by object and puts each difference into a line of text. Describe
 * walks the UIDs of both, skips objects whose snapshots are equal, and hands those that differ to
 * ChangedParts, which picks the comparisons by the class of the stored object. Changes in lists of
 * linksets, members and children all come down to ListChanges. What was dropped is named from the
 * stored database and what was added from the opened one, because the other side may no longer, or
 * not yet, hold the object.
 */
#include "app/check/ChangeDescription.h"

#include <functional>
#include <set>

#include "host/core/HostIDs.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/data/IStringData.h"
#include "host/data/IUIDData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/IMasterSpreadName.h"
#include "host/layout/ISpreadList.h"
#include "host/text/StringUtils.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/resources/LinksetsID.h"

namespace {

std::string Number(UID uid) { return std::to_string(uid.Get()); }

// The validity test comes first, so the class is asked only of a UID that the database holds.
bool IsA(IDataBase* db, UID uid, ClassID base) {
  return db->IsValidUID(uid) && db->Model().Classes().IsA(db->GetClass(uid), base);
}

std::string LinksetName(IDataBase* db, UID linkset) {
  InterfacePtr<IStringData> name(db, linkset, UseDefaultIID());
  return name ? name->GetString().Translated().GetUTF8() : std::string();
}

// A linkset without the interface counts as recording kInvalidUID, so two sides that both lack it
// compare as equal.
UID RecordedSpread(IDataBase* db, UID linkset) {
  InterfacePtr<IUIDData> spread(db, linkset, UseDefaultIID());
  return spread ? spread->GetUID() : kInvalidUID;
}

// An object as a user knows it: `linkset 12 "Linkset 1"`, `spread 2 (UID 9)`,
// `master spread "A-Master" (UID 5)`, `page item 40`, `missing object 41`.
std::string What(IDataBase* db, UID uid) {
  // Settled before the class is asked for below; lists may name objects that are gone.
  if (!db->IsValidUID(uid)) return "missing object " + Number(uid);
  if (uid == kDocumentRootUID) return "the document";
  const ClassID cls = db->GetClass(uid);
  if (cls == kLinksetBoss) return "linkset " + Number(uid) + " \"" + LinksetName(db, uid) + "\"";
  // Tested before the spread class, so an object with a master name is shown by that name even if
  // its class is also a kind of kSpreadBoss.
  if (InterfacePtr<IMasterSpreadName> master(db, uid, UseDefaultIID()); master) {
    PMString name;
    master->GetName(&name);
    return "master spread \"" + name.GetUTF8() + "\" (UID " + Number(uid) + ")";
  }
  if (IsA(db, uid, kSpreadBoss)) {
    InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, IID_ISPREADLIST);
    const int32 index = spreads ? spreads->GetSpreadIndex(uid) : -1;
    // The index counts from 0 and the text from 1, so index 1 reads "spread 2". A negative index
    // leaves the number out, and the UID alone tells which spread it is.
    return (index >= 0 ? "spread " + std::to_string(index + 1) : std::string("spread")) + " (UID " + Number(uid) + ")";
  }
  if (IsA(db, uid, kPageItemBaseBoss)) return "page item " + Number(uid);
  return "object " + Number(uid) + " (class " + StringUtils::HexID(cls.Get()) + ")";
}

// An owner without the interface gives an empty list, so one side lacking it shows up as entries
// dropped or taken in.
std::vector<UID> ItemList(IDataBase* db, UID owner) {
  std::vector<UID> items;
  InterfacePtr<ILinksetsItemListData> list(db, owner, UseDefaultIID());
  for (int32 i = 0; list && i < list->GetCount(); ++i) items.push_back(list->GetItem(i));
  return items;
}

std::vector<UID> DocumentList(IDataBase* db) {
  std::vector<UID> linksets;
  InterfacePtr<ILinksetsGroupListData> list(db, kDocumentRootUID, UseDefaultIID());
  for (int32 i = 0; list && i < list->GetCount(); ++i) linksets.push_back(list->GetLinksetRef(i).GetUID());
  return linksets;
}

// The entries of `from` that `to` lacks, in order; each entry of `to`
// accounts for one equal entry of `from`.
std::vector<UID> Lacking(const std::vector<UID>& from, const std::vector<UID>& to) {
  // A multiset, so that repeated entries are counted: from {4, 4, 7} with to {4, 7}, the first 4
  // and the 7 are matched and erased, and the second 4 is returned.
  std::multiset<UID> left(to.begin(), to.end());
  std::vector<UID> lacking;
  for (UID uid : from) {
    auto found = left.find(uid);
    if (found == left.end())
      lacking.push_back(uid);
    else
      left.erase(found);
  }
  return lacking;
}

template <class Describe>
std::string Listed(const std::vector<UID>& uids, Describe describe) {
  std::string text;
  for (UID uid : uids) text += (text.empty() ? "" : ", ") + describe(uid);
  return text;
}

// A page item dropped from a linkset, with what tells why: that it lies in
// a host group, or on another spread than the linkset's.
std::string DroppedMember(IDataBase* stored, IDataBase* opened, UID member, UID linkset) {
  std::string text = What(stored, member);
  InterfacePtr<IHierarchy> node(stored, member, UseDefaultIID());
  // Without a hierarchy there is no place to tell, and a member that is itself a linkset is named
  // alone.
  if (!node || stored->GetClass(member) == kLinksetBoss) return text;
  if (stored->GetClass(node->GetParentUID()) == kGroupItemBoss) return text + " (inside a host group)";
  const UID spread = node->GetSpreadUID();
  // The item's spread is read as stored but the linkset's as opened, since the opening may also
  // have moved the linkset. If it moved from spread 9 to spread 5, a dropped item on 9 is shown
  // with its spread.
  if (spread != RecordedSpread(opened, linkset)) return text + " (on " + What(stored, spread) + ")";
  return text;
}

// What changed in a list, as parts of a line: `dropping` and `taking` name
// the two directions.
void ListChanges(const std::vector<UID>& before, const std::vector<UID>& after, const std::string& dropping,
                 const std::string& taking, const std::function<std::string(UID)>& describeDropped,
                 const std::function<std::string(UID)>& describeTaken, std::vector<std::string>* parts) {
  // The same difference taken both ways: from {3, 5} to {5, 8}, 3 is dropped and 8 is taken.
  const std::vector<UID> dropped = Lacking(before, after), taken = Lacking(after, before);
  if (!dropped.empty()) parts->push_back(dropping + " " + Listed(dropped, describeDropped));
  if (!taken.empty()) parts->push_back(taking + " " + Listed(taken, describeTaken));
  // With nothing lacking on either side, unequal lists can differ only in order, as {3, 5} and {5,
  // 3} do.
  if (dropped.empty() && taken.empty() && before != after) parts->push_back("lists the same entries in another order");
}

std::vector<UID> Children(IDataBase* db, UID node) {
  std::vector<UID> children;
  InterfacePtr<IHierarchy> hierarchy(db, node, UseDefaultIID());
  for (int32 i = 0; hierarchy && i < hierarchy->GetChildCount(); ++i) children.push_back(hierarchy->GetChildUID(i));
  return children;
}

// What the host's reading mended in an object's place in the page-item
// hierarchy: the parent it records, the children it lists.
void HierarchyChanges(IDataBase* stored, IDataBase* opened, UID uid, std::vector<std::string>* parts) {
  InterfacePtr<IHierarchy> before(stored, uid, UseDefaultIID()), after(opened, uid, UseDefaultIID());
  // ChangedParts calls this for objects of every class, so one without a hierarchy on either side
  // adds nothing.
  if (!before || !after) return;
  if (before->GetParentUID() != after->GetParentUID())
    parts->push_back("now lies in " + What(opened, after->GetParentUID()) + " (recorded " +
                     What(stored, before->GetParentUID()) + ")");
  ListChanges(
      Children(stored, uid), Children(opened, uid), "no longer holds", "now holds",
      [&](UID child) { return What(stored, child); }, [&](UID child) { return What(opened, child); }, parts);
}

// Expects an object that both databases hold and whose snapshots differ. The parts tied to its
// class come first, then those about its place in the hierarchy, and the result holds at least one
// part.
std::vector<std::string> ChangedParts(IDataBase* stored, IDataBase* opened, UID uid) {
  auto inStored = [&](UID u) { return What(stored, u); };
  auto inOpened = [&](UID u) { return What(opened, u); };
  std::vector<std::string> parts;
  const ClassID cls = stored->GetClass(uid);
  if (uid == kDocumentRootUID) {
    ListChanges(DocumentList(stored), DocumentList(opened), "its list of linksets drops", "its list of linksets takes in",
                inStored, inOpened, &parts);
  } else if (cls == kLinksetBoss) {
    if (LinksetName(stored, uid) != LinksetName(opened, uid))
      parts.push_back("is renamed \"" + LinksetName(opened, uid) + "\"");
    if (UID before = RecordedSpread(stored, uid), after = RecordedSpread(opened, uid); before != after)
      parts.push_back("moves from " + What(stored, before) + " to " + What(opened, after));
    ListChanges(
        ItemList(stored, uid), ItemList(opened, uid), "drops", "takes in",
        [&](UID member) { return DroppedMember(stored, opened, member, uid); }, inOpened, &parts);
  } else if (IsA(stored, uid, kSpreadBoss)) {
    ListChanges(ItemList(stored, uid), ItemList(opened, uid), "no longer lists", "now lists", inStored, inOpened,
                &parts);
  }
  // Outside the branches above, so page items, which have no branch of their own, are compared
  // too, and spreads also have their children compared.
  HierarchyChanges(stored, opened, uid, &parts);
  // The snapshots differ in data that none of the comparisons reads, so the line still has to say
  // something, such as "page item 40: changes".
  if (parts.empty()) parts.push_back("changes");
  return parts;
}

// The first part follows the colon and later ones a semicolon, as in "page item 40: now holds page
// item 41; no longer holds page item 42" for two parts in that order.
std::string Line(const std::string& subject, const std::vector<std::string>& parts) {
  std::string line = subject + ":";
  for (std::size_t i = 0; i < parts.size(); ++i) line += (i ? "; " : " ") + parts[i];
  return line;
}

}  // namespace

std::vector<std::string> ChangeDescription::Describe(IDataBase* stored, IDataBase* opened) {
  // The set holds each UID once and in ascending order, which gives the lines their order. With
  // {2, 5} stored and {5, 7} opened, 2 is reported as deleted, 5 is compared and 7 is reported as
  // made.
  std::set<UID> uids;
  for (UID uid : stored->AllUIDs()) uids.insert(uid);
  for (UID uid : opened->AllUIDs()) uids.insert(uid);
  std::vector<std::string> lines;
  for (UID uid : uids) {
    const bool before = stored->IsValidUID(uid), after = opened->IsValidUID(uid);
    // Snapshots are taken only when both sides hold the object.
    if (before && after && stored->Snapshot(uid) == opened->Snapshot(uid)) continue;
    if (!after) {
      const bool linkset = stored->GetClass(uid) == kLinksetBoss;
      lines.push_back(Line(What(stored, uid), {linkset ? "is dissolved" : "is deleted"}));
    } else if (!before) {
      lines.push_back(Line(What(opened, uid), {"is made"}));
    } else {
      // The subject carries the stored name, so a renamed linkset appears under its old name and
      // the part gives the new one.
      lines.push_back(Line(What(stored, uid), ChangedParts(stored, opened, uid)));
    }
  }
  return lines;
}
