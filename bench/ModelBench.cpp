// What a user waits on with linksets: opening and saving documents, creating,
// linking, unlinking and ungrouping linksets, and undoing and redoing them.
#include <benchmark/benchmark.h>

#include "bench/BenchDocuments.h"
#include "host/command/CmdUtils.h"
#include "host/core/InterfacePtr.h"
#include "host/data/IUIDRefData.h"
#include "host/db/DocumentFile.h"
#include "host/db/IDataBase.h"
#include "host/session/Session.h"
#include "model/resources/LinksetsID.h"

namespace {

void SizeArguments(benchmark::internal::Benchmark* b) {
  for (int items : {100, 1000, 10000, 100000}) b->Arg(items);
  b->Unit(benchmark::kMillisecond);
}

ErrorCode Run(ClassID commandClass, const UIDList& items, UIDRef target = UIDRef::gNull) {
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(commandClass));
  if (target != UIDRef::gNull) InterfacePtr<IUIDRefData>(command, IID_IUIDREFDATA)->Set(target);
  command->SetItemList(items);
  return CmdUtils::ProcessCommand(command);
}

void BM_OpenDocument(benchmark::State& state) {
  const auto& bytes = DocumentBytes(ShapeFor(static_cast<int32>(state.range(0))));
  for (auto _ : state) {
    IDataBase* db = OpenBytes(bytes);
    state.PauseTiming();
    BenchSession().CloseDocument(db);
    state.ResumeTiming();
  }
}

void BM_SaveDocument(benchmark::State& state) {
  IDataBase* db = OpenBytes(DocumentBytes(ShapeFor(static_cast<int32>(state.range(0)))));
  const std::string path = "/tmp/linksets-bench-save.lnk";
  for (auto _ : state) {
    std::string error;
    if (!BenchSession().SaveDocument(db, path, &error)) state.SkipWithError(error.c_str());
  }
  BenchSession().CloseDocument(db);
}

// A command on a document of the given size, undone outside the timing.
template <class Prepare>
void TimeCommand(benchmark::State& state, ClassID commandClass, Prepare prepare) {
  IDataBase* db = OpenBytes(DocumentBytes(ShapeFor(static_cast<int32>(state.range(0)))));
  for (auto _ : state) {
    state.PauseTiming();
    auto [items, target] = prepare(db);
    state.ResumeTiming();
    if (Run(commandClass, items, target) != kSuccess) state.SkipWithError("command failed");
    state.PauseTiming();
    BenchSession().Processor().Undo(db);
    state.ResumeTiming();
  }
  BenchSession().CloseDocument(db);
}

void BM_CreateLinkset(benchmark::State& state) {
  TimeCommand(state, kLinksetsCreateGroupCmdBoss, [](IDataBase* db) {
    UIDList items = FreeItemsOfFirstSpread(db);
    UIDList ten(db);
    for (int32 i = 0; i < std::min(10, items.Length()); ++i) ten.Append(items[i]);
    return std::pair{ten, FirstSpread(db)};
  });
}

void BM_UngroupAllLinksets(benchmark::State& state) {
  TimeCommand(state, kLinksetsDropGroupCmdBoss, [](IDataBase* db) { return std::pair{AllLinksets(db), UIDRef::gNull}; });
}

void BM_UndoRedoUngroupAll(benchmark::State& state) {
  IDataBase* db = OpenBytes(DocumentBytes(ShapeFor(static_cast<int32>(state.range(0)))));
  Run(kLinksetsDropGroupCmdBoss, AllLinksets(db));
  for (auto _ : state) {
    BenchSession().Processor().Undo(db);
    BenchSession().Processor().Redo(db);
  }
  BenchSession().CloseDocument(db);
}

BENCHMARK(BM_OpenDocument)->Apply(SizeArguments);
BENCHMARK(BM_SaveDocument)->Apply(SizeArguments);
BENCHMARK(BM_CreateLinkset)->Apply(SizeArguments);
BENCHMARK(BM_UngroupAllLinksets)->Apply(SizeArguments);
BENCHMARK(BM_UndoRedoUngroupAll)->Apply(SizeArguments);

}  // namespace

BENCHMARK_MAIN();
