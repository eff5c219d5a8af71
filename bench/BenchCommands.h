// Commands timed on the benchmark documents: a command processed once per
// run with its undo outside the timing, and the undo and redo of one done
// before the timing.
#pragma once

#include <benchmark/benchmark.h>

#include <utility>

#include "bench/BenchDocuments.h"
#include "host/command/CmdUtils.h"
#include "host/core/IDs.h"
#include "host/db/UIDList.h"
#include "host/db/UIDRef.h"
#include "host/session/Session.h"

// Processes a new command of `commandClass` over `items`, its IUIDRefData set
// to `target` unless that is null.
ErrorCode RunCommand(ClassID commandClass, const UIDList& items, UIDRef target = UIDRef::gNull);

// Times the command on the opened document of the benchmark's size; `prepare`
// answers its items and target, untimed (each run is undone, so they stay
// the same).
template <class Prepare>
void TimeCommand(benchmark::State& state, ClassID commandClass, Prepare prepare) {
  IDataBase* db = OpenedDocument(static_cast<int32>(state.range(0)));
  auto [items, target] = prepare(db);
  for (auto _ : state) {
    if (RunCommand(commandClass, items, target) != kSuccess) state.SkipWithError("command failed");
    state.PauseTiming();
    BenchSession().Processor().Undo(db);
    state.ResumeTiming();
  }
}

// Runs the command once, then times its undo and redo together; undoes it
// again at the end.
template <class Prepare>
void TimeUndoRedo(benchmark::State& state, ClassID commandClass, Prepare prepare) {
  IDataBase* db = OpenedDocument(static_cast<int32>(state.range(0)));
  auto [items, target] = prepare(db);
  if (RunCommand(commandClass, items, target) != kSuccess) {
    state.SkipWithError("command failed");
    return;
  }
  for (auto _ : state) {
    BenchSession().Processor().Undo(db);
    BenchSession().Processor().Redo(db);
  }
  BenchSession().Processor().Undo(db);
}
