#include "bench/BenchDocuments.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/data/IUIDData.h"
#include "host/db/DocumentFile.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ISpread.h"
#include "host/layout/ISpreadList.h"
#include "host/layout/LayoutBuilder.h"
#include "host/session/Session.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/data/ILinksetsItemListData.h"
#include "model/resources/LinksetsID.h"
#include "model/resources/LinksetsStringKeys.h"
#include "ui/resources/LinksetsUIID.h"

namespace {

constexpr int32 kItemsPerLinkset = 10;
constexpr int32 kChildrenPerParent = 2;

UID SpreadAt(IDataBase* db, int32 index) {
  InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, IID_ISPREADLIST);
  return spreads->GetNthSpreadUID(index);
}

// The linkset lists of a document being built, as the model's create
// command leaves them: every linkset in the document's list in the order
// made, named "Linkset N" in that order, recording its spread; each spread
// lists its linksets that have no parent, in the order made.
class LinksetLists {
 public:
  // The number of spreads is fixed here, so the spreadIndex given to Add must be below it.
  LinksetLists(IDataBase* db, int32 spreads) : db_(db), spreads_(static_cast<std::size_t>(spreads)) {}

  // A new linkset of `members` (page items, or linksets made before) on the
  // spread at `spreadIndex`.
  UID Add(int32 spreadIndex, const std::vector<UID>& members) {
    PMString name(kLinksetsLinksetKey);
    name.Translate();
    name.Append(" ");
    // Counted before all_ grows, so the first linkset gets number 1.
    name.AppendNumber(static_cast<int64>(all_.size()) + 1);
    UID linkset = db_->NewObject(kLinksetBoss);
    InterfacePtr<IStringData>(db_, linkset, UseDefaultIID())->Set(name);
    InterfacePtr<IUIDData>(db_, linkset, UseDefaultIID())->Set(SpreadAt(db_, spreadIndex));
    InterfacePtr<ILinksetsItemListData>(db_, linkset, UseDefaultIID())->SetItems(ListOf(members));
    // Page items land in this set as well, which does no harm: Write looks up only linksets in it.
    for (UID member : members) nested_.insert(member);
    all_.push_back(linkset);
    spreads_[static_cast<std::size_t>(spreadIndex)].push_back(linkset);
    return linkset;
  }

  // Call this once, after the last Add. Whether a linkset has a parent is known only then, because
  // parents are added after their children.
  void Write() {
    for (std::size_t s = 0; s < spreads_.size(); ++s) {
      std::vector<UID> top;
      for (UID linkset : spreads_[s])
        if (!nested_.count(linkset)) top.push_back(linkset);
      InterfacePtr<ILinksetsItemListData>(db_, SpreadAt(db_, static_cast<int32>(s)), UseDefaultIID())
          ->SetItems(ListOf(top));
    }
    InterfacePtr<ILinksetsGroupListData>(db_, kDocumentRootUID, UseDefaultIID())->SetLinksets(ListOf(all_));
  }

 private:
  UIDList ListOf(const std::vector<UID>& uids) const {
    UIDList list(db_);
    for (UID uid : uids) list.Append(uid);
    return list;
  }

  IDataBase* db_;
  std::vector<std::vector<UID>> spreads_;
  std::vector<UID> all_;
  std::set<UID> nested_;
};

std::string TempFile(const std::string& name) {
  // The process id in the name keeps benchmarks that run at the same time from writing to each
  // other's files.
  return (std::filesystem::temp_directory_path() / ("linksets-bench-" + std::to_string(getpid()) + "-" + name))
      .string();
}

}  // namespace

BenchShape ShapeFor(int32 items) {
  BenchShape shape;
  shape.items = items;
  shape.spreads = items >= 10000 ? 8 : items >= 1000 ? 4 : 2;
  // Counts the bottom-level linksets only; the parents come on top. 1000 items give 50 linksets of
  // ten on 4 spreads, so half of the items stay free for the benchmarks that need items without a
  // linkset. The cap of 10000 is reached at 200000 items.
  shape.linksets = std::max(1, std::min(items / kItemsPerLinkset / 2, 10000));
  shape.depth = 6;
  return shape;
}

Session& BenchSession() {
  // Made on first use and never deleted, so the session isn't torn down among the static objects
  // when the program ends.
  static Session* session = [] {
    auto* s = new Session();
    std::vector<std::string> errors;
    s->LoadPlugIns(LINKSETS_PLUGIN_DIR, &errors);
    for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
    // Without the UI plug-in nothing would repair opened documents, follow
    // host edits, extend selections or draw outlines.
    for (PluginID plugIn : {kLinksetsPluginID, kLinksetsUIPluginID}) {
      if (!s->PlugIns().Find(plugIn)) {
        std::fprintf(stderr, "plug-in %#x is not in %s\n", plugIn.Get(), LINKSETS_PLUGIN_DIR);
        std::exit(1);
      }
    }
    return s;
  }();
  return *session;
}

IDataBase* BuildDocument(const BenchShape& shape) {
  Session& session = BenchSession();
  IDataBase* db = session.NewDocument({.spreads = shape.spreads});
  std::vector<std::vector<UID>> bySpread(static_cast<std::size_t>(shape.spreads));
  for (int32 i = 0; i < shape.items; ++i) {
    // Items go to the spreads in turn, so i / shape.spreads is an item's number within its spread.
    int32 s = i % shape.spreads;
    PageItemSpec item;
    item.kind = i % 3 == 0 ? PageItemKind::kTextFrame : i % 3 == 1 ? PageItemKind::kRectangle : PageItemKind::kOval;
    item.text = "Item " + std::to_string(i);
    InterfacePtr<ISpread> spread(db, SpreadAt(db, s), UseDefaultIID());
    // The items stand in a grid of 40 columns and 50 rows on each spread. With 4 spreads, item
    // 1000 is number 250 of its spread: column 10 and row 6, so x is the origin plus 290 and y is
    // 100. From number 2000 on, items lie over earlier ones.
    PMReal x = spread->GetOrigin().x + (i / shape.spreads) % 40 * 28.0 + 10;
    PMReal y = (i / shape.spreads / 40) % 50 * 15.0 + 10;
    item.bounds = {x, y, x + 24, y + 12};
    bySpread[static_cast<std::size_t>(s)].push_back(LayoutBuilder::AddPageItem(db, SpreadAt(db, s), item));
  }
  // Bottom-level linksets of ten items, then parents of two, up to `depth`
  // levels. The lists are written directly: the create command would take
  // time cubic in the number of linksets here, as each new name is searched
  // among all the names before it.
  LinksetLists lists(db, shape.spreads);
  {
    // Holds, for each spread, the linksets of the level made last, which the next round pairs up.
    std::vector<std::vector<UID>> level(static_cast<std::size_t>(shape.spreads));
    for (int32 l = 0; l < shape.linksets; ++l) {
      int32 s = l % shape.spreads;
      auto& items = bySpread[static_cast<std::size_t>(s)];
      // Linkset l is number l / shape.spreads on its spread and takes the ten items from there on,
      // so no item is in two linksets. With 4 spreads, linkset 9 is number 2 on spread 1 and takes
      // items 20 to 29 of that spread.
      std::size_t first = static_cast<std::size_t>(l / shape.spreads) * kItemsPerLinkset;
      // A spread with too few items left gets no linkset rather than a short one, so a very small
      // document may have none.
      if (first + kItemsPerLinkset > items.size()) continue;
      std::vector<UID> members(items.begin() + static_cast<std::ptrdiff_t>(first),
                               items.begin() + static_cast<std::ptrdiff_t>(first + kItemsPerLinkset));
      level[static_cast<std::size_t>(s)].push_back(lists.Add(s, members));
    }
    for (int32 d = 1; d < shape.depth; ++d) {
      for (int32 s = 0; s < shape.spreads; ++s) {
        auto& current = level[static_cast<std::size_t>(s)];
        std::vector<UID> parents;
        // An odd linkset at the end gets no parent and stays at the top of its spread. 13 linksets
        // give 6 parents, then 3, then 1, after which the rounds add nothing.
        for (std::size_t i = 0; i + kChildrenPerParent <= current.size(); i += kChildrenPerParent)
          parents.push_back(
              lists.Add(s, std::vector<UID>(current.begin() + static_cast<std::ptrdiff_t>(i),
                                            current.begin() + static_cast<std::ptrdiff_t>(i + kChildrenPerParent))));
        current = parents;
      }
    }
  }
  lists.Write();
  // The building must not show as undo steps or as unsaved changes.
  session.HistoryFor(db)->Clear();
  db->SetModified(false);
  return db;
}

const std::vector<unsigned char>& DocumentBytes(const BenchShape& shape) {
  // The key is the number of items alone, so a given number must always come with the same shape,
  // as it does from ShapeFor.
  static std::map<int32, std::vector<unsigned char>> cache;
  auto found = cache.find(shape.items);
  if (found != cache.end()) return found->second;
  IDataBase* db = BuildDocument(shape);
  std::vector<unsigned char> bytes = DocumentFile::Encode(*db);
  // Only the bytes are kept, so the built document doesn't stay open in the session beside the
  // ones opened from them.
  BenchSession().CloseDocument(db);
  return cache.emplace(shape.items, std::move(bytes)).first->second;
}

// The file the benchmarks open documents from, one per run, removed when
// the run ends (a document of a million items takes about 190 MB).
class ScratchFile {
 public:
  explicit ScratchFile(std::string path) : path_(std::move(path)) {}
  ~ScratchFile() { std::remove(path_.c_str()); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

std::string WriteScratchFile(const std::vector<unsigned char>& bytes) {
  static const ScratchFile scratch(TempFile("open.linksets"));
  const std::string& path = scratch.Path();
  // A write cut short (a full disk) ends the run saying so, rather than as
  // a damaged document when the short file is opened.
  FILE* file = std::fopen(path.c_str(), "wb");
  const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (!file || std::fclose(file) != 0 || !written)
    throw std::runtime_error("the scratch file " + path + " was not written");
  return path;
}

IDataBase* OpenFile(const std::string& path) {
  std::string error;
  IDataBase* db = BenchSession().OpenDocument(path, &error);
  if (!db) throw std::runtime_error(error);
  return db;
}

IDataBase* OpenBytes(const std::vector<unsigned char>& bytes) { return OpenFile(WriteScratchFile(bytes)); }

IDataBase* OpenedDocument(int32 items) {
  static std::map<int32, IDataBase*> opened;
  // A reference into the map, so the assignment below also stores the document. A null entry means
  // that this size isn't open yet, and it stays null if opening throws.
  IDataBase*& db = opened[items];
  if (!db) {
    db = OpenBytes(DocumentBytes(ShapeFor(items)));
    // The repair on opening finds nothing to change in a sound document.
    if (db->IsModified()) throw std::runtime_error("the repair changed a generated document");
  }
  // Done on each call, not just the first, as a benchmark of another size may have brought its own
  // document to the front.
  BenchSession().SetFrontDocument(db);
  return db;
}

UIDList FreeItemsOfFirstSpread(IDataBase* db) {
  // From the member lists, not by asking the manager about each item, which
  // searches every list each time.
  std::set<UID> members;
  const UIDList linksets = AllLinksets(db);
  for (UID linkset : linksets.UIDs()) {
    const UIDList ofLinkset = MembersOf(db, linkset);
    members.insert(ofLinkset.UIDs().begin(), ofLinkset.UIDs().end());
  }
  UIDList items(db);
  InterfacePtr<IHierarchy> spread(db, SpreadAt(db, 0), UseDefaultIID());
  // Keeps the order of the spread's children. A spread without a hierarchy gives an empty list.
  for (int32 i = 0; spread && i < spread->GetChildCount(); ++i)
    if (!members.count(spread->GetChildUID(i))) items.Append(spread->GetChildUID(i));
  return items;
}

UIDList TenFreeItems(IDataBase* db) {
  UIDList items = FreeItemsOfFirstSpread(db);
  UIDList ten(db);
  // Gives fewer than ten when the spread has fewer free items.
  for (int32 i = 0; i < std::min(10, items.Length()); ++i) ten.Append(items[i]);
  return ten;
}

UIDRef FirstSpread(IDataBase* db) { return UIDRef(db, SpreadAt(db, 0)); }

UIDList AllLinksets(IDataBase* db) {
  InterfacePtr<ILinksetsGroupListData> list(db, kDocumentRootUID, UseDefaultIID());
  UIDList linksets(db);
  if (list) linksets.Append(*list->GetLinksets());
  return linksets;
}

UIDList MembersOf(IDataBase* db, UID owner) {
  InterfacePtr<ILinksetsItemListData> list(db, owner, UseDefaultIID());
  UIDList members(db);
  for (int32 i = 0; list && i < list->GetCount(); ++i) members.Append(list->GetItem(i));
  return members;
}

// Finds a linkset of page items in the middle of those on the first spread, so that a search
// through the list meets neither its best nor its worst case. With 13 such linksets it answers the
// one at index 6, and with none kInvalidUID.
UID MiddleLinkset(IDataBase* db) {
  std::vector<UID> bottom;
  const UIDList linksets = AllLinksets(db);
  for (UID linkset : linksets.UIDs()) {
    InterfacePtr<IUIDData> spread(db, linkset, UseDefaultIID());
    UIDList members = MembersOf(db, linkset);
    // Looking at the first member is enough, as BuildDocument gives a linkset either page items or
    // linksets, not a mixture.
    if (spread && spread->GetUID() == SpreadAt(db, 0) && !members.IsEmpty() && db->GetClass(members[0]) != kLinksetBoss)
      bottom.push_back(linkset);
  }
  return bottom.empty() ? kInvalidUID : bottom[bottom.size() / 2];
}
