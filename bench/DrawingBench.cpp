// Drawing a spread as the layout view does: the host's drawing walk over the
// first spread's pages and page items, then the draw events, where the UI
// plug-in's handler strokes each member's outermost linkset, onto a port
// that records the strokes.
#include <benchmark/benchmark.h>

#include "bench/BenchDocuments.h"
#include "bench/BenchSizes.h"
#include "host/drawing/RecordingPort.h"
#include "host/drawing/SpreadDrawing.h"
#include "host/session/Session.h"

namespace {

void BM_DrawSpreadWithOutlines(benchmark::State& state) {
  IDataBase* db = OpenedDocument(static_cast<int32>(state.range(0)));
  DrawEventDispatcher& dispatcher = BenchSession().DrawEvents().Dispatcher();
  const UID spread = FirstSpread(db).GetUID();
  for (auto _ : state) {
    RecordingPort port;
    SpreadDrawingOptions options;
    options.beforeDrawEvent = [&](UID item) { port.SetItem(item); };
    if (!SpreadDrawing::Draw(db, spread, &port, &dispatcher, options)) state.SkipWithError("spread not drawn");
    benchmark::DoNotOptimize(port.Strokes().size());
  }
}

// Grows with the square of the document: capped below 100,000 page items.
BENCHMARK(BM_DrawSpreadWithOutlines)->Apply([](benchmark::internal::Benchmark* b) { SizesUpTo(b, 10000); });

}  // namespace
