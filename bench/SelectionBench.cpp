// The layout selection as linksets extend it: one member of a linkset nested
// six levels deep selected through the document's selection, and the UI
// plug-in's document selection observer adding the rest of its outermost
// linkset.
#include <benchmark/benchmark.h>

#include "bench/BenchDocuments.h"
#include "bench/BenchSizes.h"
#include "host/core/InterfacePtr.h"
#include "host/selection/ISelectionManager.h"
#include "host/utils/ISelectionUtils.h"
#include "host/utils/UtilsBoss.h"

namespace {

void BM_SelectOneMember(benchmark::State& state) {
  IDataBase* db = OpenedDocument(static_cast<int32>(state.range(0)));
  InterfacePtr<ISelectionUtils> utils(UtilsBoss::QueryUtils<ISelectionUtils>());
  InterfacePtr<ISelectionManager> selection(utils->QueryDocumentSelection(db));
  const UIDList member(UIDRef(db, MembersOf(db, MiddleLinkset(db))[0]));
  for (auto _ : state) {
    selection->SelectPageItems(member, ISelectionManager::kReplace, ISelectionManager::kDontScroll);
    state.PauseTiming();
    if (selection->GetSelectedPageItems().Length() <= 1) state.SkipWithError("the selection was not extended");
    selection->DeselectAll();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_SelectOneMember)->Apply(AllSizesAndAMillion);

}  // namespace
