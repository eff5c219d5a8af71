// What a user waits on with linksets: opening (with the repair on opening,
// and the host's reading alone) and saving documents, creating, linking,
// unlinking, renaming and ungrouping linksets, and undoing and redoing them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchCommands.h"
#include "bench/BenchDocuments.h"
#include "bench/BenchSizes.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IStringData.h"
#include "host/db/DocumentFile.h"
#include "host/db/IDataBase.h"
#include "host/layout/HierarchyMending.h"
#include "host/layout/HierarchyRestoreOrder.h"
#include "host/session/Session.h"
#include "model/resources/LinksetsID.h"

namespace {

auto CreateFromTenItems = [](IDataBase* db) { return std::pair{TenFreeItems(db), FirstSpread(db)}; };
auto LinkTenItems = [](IDataBase* db) { return std::pair{TenFreeItems(db), UIDRef(db, MiddleLinkset(db))}; };
auto UnlinkOneMember = [](IDataBase* db) {
  return std::pair{UIDList(UIDRef(db, MembersOf(db, MiddleLinkset(db))[0])), UIDRef::gNull};
};
auto AllOfThem = [](IDataBase* db) { return std::pair{AllLinksets(db), UIDRef::gNull}; };

// Opening a document file: the host reads it, then the UI plug-in's repair
// runs (a sound document needs none, but every linkset is examined). The file
// is written before the timing starts.
void BM_OpenDocument(benchmark::State& state) {
  const std::string path = WriteScratchFile(DocumentBytes(ShapeFor(static_cast<int32>(state.range(0)))));
  for (auto _ : state) {
    IDataBase* db = OpenFile(path);
    state.PauseTiming();
    BenchSession().CloseDocument(db);
    state.ResumeTiming();
  }
}

// The host alone reading the same file, its own mending of the page-item
// hierarchy included: what opening costs without the plug-ins' repair.
void BM_OpenDocumentWithoutRepair(benchmark::State& state) {
  const std::string path = WriteScratchFile(DocumentBytes(ShapeFor(static_cast<int32>(state.range(0)))));
  for (auto _ : state) {
    std::string error;
    const HierarchyRestoreOrder order;  // the order the session opens files in
    std::unique_ptr<IDataBase> db = DocumentFile::Open(path, BenchSession().Model(), nullptr, &error, &order);
    if (!db) state.SkipWithError(error.c_str());
    if (db && HierarchyMending::Mend(db.get())) state.SkipWithError("the host mended a generated document");
    state.PauseTiming();
    db.reset();
    state.ResumeTiming();
  }
}

void BM_SaveDocument(benchmark::State& state) {
  IDataBase* db = OpenedDocument(static_cast<int32>(state.range(0)));
  const std::string path = "/tmp/linksets-bench-save.linksets";
  for (auto _ : state) {
    std::string error;
    if (!BenchSession().SaveDocument(db, path, &error)) state.SkipWithError(error.c_str());
  }
}

void BM_CreateLinkset(benchmark::State& state) { TimeCommand(state, kLinksetsCreateGroupCmdBoss, CreateFromTenItems); }
void BM_UndoRedoCreateLinkset(benchmark::State& state) {
  TimeUndoRedo(state, kLinksetsCreateGroupCmdBoss, CreateFromTenItems);
}
void BM_LinkItems(benchmark::State& state) { TimeCommand(state, kLinksetsLinkToGroupCmdBoss, LinkTenItems); }
void BM_UndoRedoLinkItems(benchmark::State& state) { TimeUndoRedo(state, kLinksetsLinkToGroupCmdBoss, LinkTenItems); }
void BM_UnlinkMember(benchmark::State& state) { TimeCommand(state, kLinksetsUnlinkFromGroupCmdBoss, UnlinkOneMember); }
void BM_UndoRedoUnlinkMember(benchmark::State& state) {
  TimeUndoRedo(state, kLinksetsUnlinkFromGroupCmdBoss, UnlinkOneMember);
}
void BM_RenameLinkset(benchmark::State& state) {
  IDataBase* db = OpenedDocument(static_cast<int32>(state.range(0)));
  const UIDList linkset(UIDRef(db, MiddleLinkset(db)));
  for (auto _ : state) {
    InterfacePtr<ICommand> rename(CmdUtils::CreateCommand(kLinksetsRenameGroupCmdBoss));
    InterfacePtr<IStringData>(rename, UseDefaultIID())->Set(PMString("Renamed"));
    rename->SetItemList(linkset);
    if (CmdUtils::ProcessCommand(rename) != kSuccess) state.SkipWithError("command failed");
    state.PauseTiming();
    BenchSession().Processor().Undo(db);
    state.ResumeTiming();
  }
}
void BM_UngroupAllLinksets(benchmark::State& state) { TimeCommand(state, kLinksetsDropGroupCmdBoss, AllOfThem); }
void BM_UndoRedoUngroupAll(benchmark::State& state) { TimeUndoRedo(state, kLinksetsDropGroupCmdBoss, AllOfThem); }

BENCHMARK(BM_OpenDocument)->Apply(AllSizesAndAMillion);
BENCHMARK(BM_OpenDocumentWithoutRepair)->Apply(AllSizesAndAMillion);
BENCHMARK(BM_SaveDocument)->Apply(AllSizesAndAMillion);
BENCHMARK(BM_CreateLinkset)->Apply(AllSizesAndAMillion);
BENCHMARK(BM_UndoRedoCreateLinkset)->Apply(AllSizes);
BENCHMARK(BM_LinkItems)->Apply(AllSizes);
BENCHMARK(BM_UndoRedoLinkItems)->Apply(AllSizes);
BENCHMARK(BM_UnlinkMember)->Apply(AllSizes);
BENCHMARK(BM_RenameLinkset)->Apply(AllSizes);
BENCHMARK(BM_UndoRedoUnlinkMember)->Apply(AllSizes);
BENCHMARK(BM_UngroupAllLinksets)->Apply(AllSizes);
BENCHMARK(BM_UndoRedoUngroupAll)->Apply(AllSizes);

}  // namespace
