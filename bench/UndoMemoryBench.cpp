// The memory a document's undo history holds after a thousand linkset
// creations (ten free page items each while there are any, else an empty
// linkset on the first spread): as the history counts its recorded changes
// (undo_MB, per_step_KB); as the heap in use grew meanwhile (heap_MB: also
// the steps' commands, the new linksets themselves and whatever else the
// creations left); and as the process's resident memory grew (rss_MB: low
// when the allocator reuses memory freed before).
// A figure, not a time: run once per size.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "bench/BenchCommands.h"
#include "bench/BenchDocuments.h"
#include "bench/BenchSizes.h"
#include "host/command/UndoHistory.h"
#include "model/resources/LinksetsID.h"

namespace {

constexpr int kCreates = 1000;

double HeapInUseMB() { return static_cast<double>(mallinfo2().uordblks) / 1e6; }

double ResidentMB() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void BM_UndoMemoryAfterThousandCreates(benchmark::State& state) {
  IDataBase* db = OpenedDocument(static_cast<int32>(state.range(0)));
  UndoHistory* history = BenchSession().HistoryFor(db);
  for (auto _ : state) {
    const UIDList free = FreeItemsOfFirstSpread(db);
    const std::size_t before = history->ByteSize();
    const double residentBefore = ResidentMB();
    const double heapBefore = HeapInUseMB();
    int32 next = 0;
    for (int i = 0; i < kCreates; ++i) {
      UIDList items(db);
      for (int k = 0; k < 10 && next + 10 <= free.Length(); ++k) items.Append(free[next++]);
      if (RunCommand(kLinksetsCreateGroupCmdBoss, items, FirstSpread(db)) != kSuccess)
        state.SkipWithError("create failed");
    }
    const double held = static_cast<double>(history->ByteSize() - before);
    state.counters["undo_MB"] = held / 1e6;
    state.counters["per_step_KB"] = held / kCreates / 1e3;
    state.counters["heap_MB"] = HeapInUseMB() - heapBefore;
    state.counters["rss_MB"] = ResidentMB() - residentBefore;
    state.counters["steps"] = history->UndoCount();
    state.PauseTiming();
    while (history->CanUndo()) BenchSession().Processor().Undo(db);
    state.ResumeTiming();
  }
}

BENCHMARK(BM_UndoMemoryAfterThousandCreates)->Apply(AllSizes)->Iterations(1);

}  // namespace
