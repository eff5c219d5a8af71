#include "bench/BenchDocuments.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "host/command/CmdUtils.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IUIDRefData.h"
#include "host/db/DocumentFile.h"
#include "host/db/IDataBase.h"
#include "host/layout/IHierarchy.h"
#include "host/layout/ISpread.h"
#include "host/layout/ISpreadList.h"
#include "host/layout/LayoutBuilder.h"
#include "host/session/Session.h"
#include "model/data/ILinksetsGroupListData.h"
#include "model/manager/ILinksetsManager.h"
#include "model/resources/LinksetsID.h"

namespace {

constexpr int32 kItemsPerLinkset = 10;
constexpr int32 kChildrenPerParent = 2;

UID SpreadAt(IDataBase* db, int32 index) {
  InterfacePtr<ISpreadList> spreads(db, kDocumentRootUID, IID_ISPREADLIST);
  return spreads->GetNthSpreadUID(index);
}

// Makes a linkset of `members` on `spread` with the model's create command.
UID CreateLinkset(IDataBase* db, const UIDList& members, UID spread) {
  InterfacePtr<ICommand> create(CmdUtils::CreateCommand(kLinksetsCreateGroupCmdBoss));
  if (!create) throw std::runtime_error("the model plug-in is not loaded");
  InterfacePtr<IUIDRefData> target(create, IID_IUIDREFDATA);
  target->Set(UIDRef(db, spread));
  create->SetItemList(members);
  if (CmdUtils::ProcessCommand(create) != kSuccess) throw std::runtime_error("linkset not made");
  return create->GetItemList()->At(0);
}

std::string TempFile(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("linksets-bench-" + std::to_string(getpid()) + "-" + name))
      .string();
}

}  // namespace

BenchShape ShapeFor(int32 items) {
  BenchShape shape;
  shape.items = items;
  shape.spreads = items >= 10000 ? 8 : items >= 1000 ? 4 : 2;
  shape.linksets = std::max(1, std::min(items / kItemsPerLinkset / 2, 10000));
  shape.depth = 6;
  return shape;
}

Session& BenchSession() {
  static Session* session = [] {
    auto* s = new Session();
    std::vector<std::string> errors;
    s->LoadPlugIns(LINKSETS_PLUGIN_DIR, &errors);
    for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
    return s;
  }();
  return *session;
}

IDataBase* BuildDocument(const BenchShape& shape) {
  Session& session = BenchSession();
  IDataBase* db = session.NewDocument({.spreads = shape.spreads});
  // Page items straight from the builder: the document starts from them.
  std::vector<std::vector<UID>> bySpread(static_cast<std::size_t>(shape.spreads));
  for (int32 i = 0; i < shape.items; ++i) {
    int32 s = i % shape.spreads;
    PageItemSpec spec;
    spec.kind = i % 3 == 0 ? PageItemKind::kTextFrame : i % 3 == 1 ? PageItemKind::kRectangle : PageItemKind::kOval;
    spec.text = "Item " + std::to_string(i);
    InterfacePtr<ISpread> spread(db, SpreadAt(db, s), UseDefaultIID());
    PMReal x = spread->GetOrigin().x + (i / shape.spreads) % 40 * 28.0 + 10;
    PMReal y = (i / shape.spreads / 40) % 50 * 15.0 + 10;
    spec.bounds = {x, y, x + 24, y + 12};
    bySpread[static_cast<std::size_t>(s)].push_back(LayoutBuilder::AddPageItem(db, SpreadAt(db, s), spec));
  }
  // Bottom-level linksets of ten items, then parents of two, up to `depth` levels.
  {
    CmdUtils::SequenceContext sequence;
    std::vector<std::vector<UID>> level(static_cast<std::size_t>(shape.spreads));
    for (int32 l = 0; l < shape.linksets; ++l) {
      int32 s = l % shape.spreads;
      auto& items = bySpread[static_cast<std::size_t>(s)];
      std::size_t first = static_cast<std::size_t>(l / shape.spreads) * kItemsPerLinkset;
      if (first + kItemsPerLinkset > items.size()) continue;
      UIDList members(db);
      for (int32 k = 0; k < kItemsPerLinkset; ++k) members.Append(items[first + static_cast<std::size_t>(k)]);
      level[static_cast<std::size_t>(s)].push_back(CreateLinkset(db, members, SpreadAt(db, s)));
    }
    for (int32 d = 1; d < shape.depth; ++d) {
      for (int32 s = 0; s < shape.spreads; ++s) {
        auto& current = level[static_cast<std::size_t>(s)];
        std::vector<UID> parents;
        for (std::size_t i = 0; i + kChildrenPerParent <= current.size(); i += kChildrenPerParent) {
          UIDList members(db);
          for (int32 k = 0; k < kChildrenPerParent; ++k) members.Append(current[i + static_cast<std::size_t>(k)]);
          parents.push_back(CreateLinkset(db, members, SpreadAt(db, s)));
        }
        current = parents;
      }
    }
  }
  session.HistoryFor(db)->Clear();
  db->SetModified(false);
  return db;
}

const std::vector<unsigned char>& DocumentBytes(const BenchShape& shape) {
  static std::map<int32, std::vector<unsigned char>> cache;
  auto found = cache.find(shape.items);
  if (found != cache.end()) return found->second;
  IDataBase* db = BuildDocument(shape);
  std::vector<unsigned char> bytes = DocumentFile::Encode(*db);
  BenchSession().CloseDocument(db);
  return cache.emplace(shape.items, std::move(bytes)).first->second;
}

IDataBase* OpenBytes(const std::vector<unsigned char>& bytes) {
  static const std::string path = TempFile("open.lnk");
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  std::string error;
  IDataBase* db = BenchSession().OpenDocument(path, &error);
  if (!db) throw std::runtime_error(error);
  return db;
}

UIDList FreeItemsOfFirstSpread(IDataBase* db) {
  UIDList items(db);
  InterfacePtr<IHierarchy> spread(db, SpreadAt(db, 0), UseDefaultIID());
  InterfacePtr<ILinksetsManager> manager(db, kDocumentRootUID, UseDefaultIID());
  for (int32 i = 0; spread && manager && i < spread->GetChildCount(); ++i) {
    UID child = spread->GetChildUID(i);
    if (manager->GetParentLinkset(child) == kInvalidUID) items.Append(child);
  }
  return items;
}

UIDRef FirstSpread(IDataBase* db) { return UIDRef(db, SpreadAt(db, 0)); }

UIDList AllLinksets(IDataBase* db) {
  InterfacePtr<ILinksetsGroupListData> list(db, kDocumentRootUID, UseDefaultIID());
  UIDList linksets(db);
  if (list) linksets.Append(*list->GetLinksets());
  return linksets;
}
