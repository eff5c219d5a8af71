#include "app/studio/ClipboardLinksets.h"

#include <map>
#include <set>

#include "app/studio/LinksetLookup.h"
#include "host/command/CmdUtils.h"
#include "host/command/ICommand.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/LayoutEditing.h"
#include "host/layout/PageItemClipboard.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/manager/ILinksetsManager.h"
#include "model/resources/LinksetsID.h"

namespace {

// Deeper than any real linkset tree; ends walks over damaged member lists.
constexpr int kMaxDepth = 1000;

InterfacePtr<ILinksetsManager> Manager(IDataBase* db) {
  return db ? InterfacePtr<ILinksetsManager>(db, kDocumentRootUID, UseDefaultIID()) : InterfacePtr<ILinksetsManager>();
}

// Every page item of the clipboard, at every depth, each before the items
// below it: the order in which a paste lists the copies it made.
void Flatten(const PageItemTree& tree, std::vector<UID>* originals) {
  originals->push_back(tree.original);
  for (const PageItemTree& child : tree.children) Flatten(child, originals);
}

// `item` and every page item below it, each before the items below it.
void Below(IDataBase* db, UID item, int depth, std::vector<UID>* items) {
  items->push_back(item);
  InterfacePtr<IHierarchy> node(db, item, UseDefaultIID());
  for (int32 child = 0; node && depth < kMaxDepth && child < node->GetChildCount(); ++child)
    Below(db, node->GetChildUID(child), depth + 1, items);
}

std::vector<UID> EveryItem(const PageItemClipboard& clipboard) {
  std::vector<UID> originals;
  for (const PageItemTree& tree : clipboard.Trees()) Flatten(tree, &originals);
  return originals;
}

std::vector<UID> Roots(const PageItemClipboard& clipboard) {
  std::vector<UID> roots;
  for (const PageItemTree& tree : clipboard.Trees()) roots.push_back(tree.original);
  return roots;
}

bool Rename(IDataBase* db, UID linkset, const PMString& name) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kLinksetsRenameGroupCmdBoss));
  InterfacePtr<IStringData> data(command, UseDefaultIID());
  if (!command || !data) return false;
  PMString stored(name);
  stored.SetTranslatable(kFalse);
  data->Set(stored);
  command->SetItemList(UIDList(UIDRef(db, linkset)));
  return CmdUtils::ProcessCommand(command) == kSuccess;
}

}  // namespace

void ClipboardLinksets::Clear() {
  linksets_.clear();
  roots_.clear();
  source_ = nullptr;
}

void ClipboardLinksets::Note(const UIDList& items) {
  Clear();
  IDataBase* db = items.GetDataBase();
  InterfacePtr<ILinksetsManager> manager = Manager(db);
  if (!manager) return;
  // What the clipboard takes: the items not below another listed one, each
  // with everything below it.
  const std::set<UID> listed(items.UIDs().begin(), items.UIDs().end());
  std::vector<UID> roots;
  for (UID item : items.UIDs())
    if (!LayoutEditing::IsBelowAny(db, item, listed)) roots.push_back(item);
  std::vector<UID> cut;
  for (UID root : roots) Below(db, root, 0, &cut);
  const std::set<UID> cutSet(cut.begin(), cut.end());
  std::map<UID, bool> whole;
  auto isWhole = [&](UID linkset) {
    if (auto known = whole.find(linkset); known != whole.end()) return known->second;
    UIDList below = LinksetLookup::ItemsOf(db, linkset);
    bool all = !below.IsEmpty();
    for (UID item : below.UIDs()) all = all && cutSet.count(item) > 0;
    return whole[linkset] = all;
  };
  std::set<UID> noted;
  for (UID item : cut) {
    UID top = kInvalidUID;
    UID linkset = manager->GetParentLinkset(item);
    for (int depth = 0; linkset != kInvalidUID && depth < kMaxDepth && isWhole(linkset); ++depth) {
      top = linkset;
      linkset = manager->GetParentLinkset(linkset);
    }
    if (top != kInvalidUID && noted.insert(top).second) NoteTree(db, top, 0);
  }
  roots_ = std::move(roots);
  source_ = db;
}

std::size_t ClipboardLinksets::NoteTree(IDataBase* db, UID linkset, int depth) {
  Linkset noted;
  InterfacePtr<IStringData> name(db, linkset, UseDefaultIID());
  if (name) noted.name = name->GetString();
  InterfacePtr<ILinksetsItemListData> members(db, linkset, UseDefaultIID());
  for (int32 i = 0; members && i < members->GetCount(); ++i) {
    UID member = members->GetItem(i);
    if (!LinksetLookup::IsLinkset(db, member)) {
      noted.members.push_back({member});
    } else if (depth < kMaxDepth && !LinksetLookup::ItemsOf(db, member).IsEmpty()) {
      // A nested linkset without page items has nothing to be made of.
      noted.members.push_back({kInvalidUID, NoteTree(db, member, depth + 1)});
    }
  }
  linksets_.push_back(std::move(noted));
  return linksets_.size() - 1;
}

bool ClipboardLinksets::AppliesTo(const PageItemClipboard& clipboard) const {
  if (IsEmpty() || (clipboard.Source() != source_ && clipboard.Source() != nullptr)) return false;
  if (Roots(clipboard) != roots_) return false;
  for (UID root : roots_)
    if (clipboard.Source() && LayoutEditing::IsPageItem(clipboard.Source(), root)) return false;
  return true;
}

bool ClipboardLinksets::Remake(const PageItemClipboard& clipboard, const UIDList& copies) const {
  IDataBase* db = copies.GetDataBase();
  InterfacePtr<ILinksetsManager> manager = Manager(db);
  const std::vector<UID> originals = EveryItem(clipboard);
  if (!manager || originals.size() != static_cast<std::size_t>(copies.Length())) return false;
  std::map<UID, UID> copyOf;
  for (std::size_t i = 0; i < originals.size(); ++i) copyOf[originals[i]] = copies[static_cast<int32>(i)];

  // Each linkset's members are made first; a nested one, made on its own,
  // then goes into its parent in its place among the members.
  std::vector<UID> made(linksets_.size(), kInvalidUID);
  for (std::size_t i = 0; i < linksets_.size(); ++i) {
    UIDList members(db);
    for (const Member& member : linksets_[i].members) {
      UID uid = member.item == kInvalidUID ? made[member.linkset] : copyOf.count(member.item) ? copyOf[member.item]
                                                                                               : kInvalidUID;
      if (uid == kInvalidUID) return false;
      members.Append(uid);
    }
    // Named as a paste of copied items names its linksets: after the
    // original, among the names of the document it goes into.
    UID linkset = manager->CreateLinksetFromItems(members);
    if (linkset == kInvalidUID || !Rename(db, linkset, linksets_[i].name) ||
        !Rename(db, linkset, manager->GetCopyLinksetName(linkset)))
      return false;
    made[i] = linkset;
  }
  return true;
}
