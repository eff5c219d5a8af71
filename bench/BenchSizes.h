// The document sizes the benchmarks run at: 100 to 100,000 page items, each
// size ten times the one before, or only those up to a cap for an operation
// too slow to run at the larger sizes within the run's few minutes.
#pragma once

#include <benchmark/benchmark.h>

inline void SizesUpTo(benchmark::internal::Benchmark* b, int largest) {
  for (int items : {100, 1000, 10000, 100000})
    if (items <= largest) b->Arg(items);
  b->Unit(benchmark::kMillisecond);
}

inline void AllSizes(benchmark::internal::Benchmark* b) { SizesUpTo(b, 100000); }
