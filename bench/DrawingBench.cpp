// Drawing a spread as the layout view does: the host's drawing walk over the
// first spread's pages and page items, then the draw events, where the UI
// plug-in's handler strokes each member's outermost linkset, onto a port
// that records the strokes. Beside it the same walk with a dispatcher that
// has no handler: what the outlines add is the difference.
#include <benchmark/benchmark.h>

#include "bench/BenchDocuments.h"
#include "bench/BenchSizes.h"
#include "host/drawing/DrawEventDispatcher.h"
#include "host/drawing/RecordingPort.h"
#include "host/drawing/SpreadDrawing.h"
#include "host/session/Session.h"

namespace {

void DrawFirstSpread(benchmark::State& state, DrawEventDispatcher* dispatcher) {
  IDataBase* db = OpenedDocument(static_cast<int32>(state.range(0)));
  const UID spread = FirstSpread(db).GetUID();
  std::size_t strokes = 0;
  for (auto _ : state) {
    RecordingPort port;
    SpreadDrawingOptions options;
    options.beforeDrawEvent = [&](UID item) { port.SetItem(item); };
    if (!SpreadDrawing::Draw(db, spread, &port, dispatcher, options)) state.SkipWithError("spread not drawn");
    strokes = port.Strokes().size();
    benchmark::DoNotOptimize(strokes);
  }
  state.counters["strokes"] = static_cast<double>(strokes);
}

void BM_DrawSpreadWithOutlines(benchmark::State& state) {
  DrawFirstSpread(state, &BenchSession().DrawEvents().Dispatcher());
}

void BM_DrawSpreadWithoutOutlines(benchmark::State& state) {
  DrawEventDispatcher noHandlers;
  DrawFirstSpread(state, &noHandlers);
}

BENCHMARK(BM_DrawSpreadWithOutlines)->Apply(AllSizesAndAMillion);
BENCHMARK(BM_DrawSpreadWithoutOutlines)->Apply(AllSizesAndAMillion);

}  // namespace
