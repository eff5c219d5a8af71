// The document sizes the benchmarks run at: 100 to 100,000 page items, each
// size ten times the one before, and 1,000,000 for what a user does with the
// largest documents first (open, save, draw, select, create).
#pragma once

#include <benchmark/benchmark.h>

inline void AllSizes(benchmark::internal::Benchmark* b) {
  for (int items : {100, 1000, 10000, 100000}) b->Arg(items);
  b->Unit(benchmark::kMillisecond);
}

inline void AllSizesAndAMillion(benchmark::internal::Benchmark* b) {
  AllSizes(b);
  b->Arg(1000000);
}
