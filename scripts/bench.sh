#!/usr/bin/env bash
# Set-up, an optimised build in build-bench/, then every benchmark; prints each
# operation's time per document size and how it grows from one size to the next.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"
# -O2 with symbols (for a profiler); at -O3, GCC 12 stops the build on false
# -Wrestrict warnings inside the standard library's string code.
"$root/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINKSETS_BENCHMARKS=ON
json="$build/bench-results.json"
# The machine's load beside the figures: on a shared machine they move with it.
echo "load before: $(uptime)"
"$build/bench/linksets_bench" --benchmark_out="$json" --benchmark_out_format=json \
  --benchmark_min_time=0.2 "$@" >/dev/null
echo "load after: $(uptime)"
python3 "$root/scripts/bench_report.py" "$json"
