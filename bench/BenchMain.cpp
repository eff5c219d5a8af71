// The benchmark program: every benchmark of bench/, run by Google Benchmark.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
