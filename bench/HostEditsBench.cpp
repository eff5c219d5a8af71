// The host's own edits as linksets follow them: grouping the page items of a
// linkset with the host's Group command (the UI plug-in's document observer
// puts the group in their place), and its undo and redo.
#include <benchmark/benchmark.h>

#include "bench/BenchCommands.h"
#include "bench/BenchDocuments.h"
#include "bench/BenchSizes.h"
#include "host/core/HostIDs.h"

namespace {

// The ten page items of a linkset nested six levels deep.
auto MembersOfALinkset = [](IDataBase* db) { return std::pair{MembersOf(db, MiddleLinkset(db)), UIDRef::gNull}; };

void BM_HostGroupMembers(benchmark::State& state) { TimeCommand(state, kGroupCmdBoss, MembersOfALinkset); }
void BM_UndoRedoHostGroup(benchmark::State& state) { TimeUndoRedo(state, kGroupCmdBoss, MembersOfALinkset); }

BENCHMARK(BM_HostGroupMembers)->Apply(AllSizes);
BENCHMARK(BM_UndoRedoHostGroup)->Apply(AllSizes);

}  // namespace
