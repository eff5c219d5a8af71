#!/usr/bin/env bash
# Two builds' benchmarks in alternation (before, after, before, after, ...),
# each run pinned to one processor, then the two side by side, each cell the
# lowest of its build's runs. Alternating spreads what else the machine does
# over both builds; pinning keeps a run on one processor's caches.
# Usage: scripts/bench_alternating.sh BEFORE_BUILD AFTER_BUILD OUT_DIR [ROUNDS [CPU]] [-- BENCHMARK FLAGS]
# BEFORE_BUILD and AFTER_BUILD are build trees made with -DLINKSETS_BENCHMARKS=ON
# (each linksets_bench loads its own tree's plug-ins: run them in place).
# BENCH_PROGRAM=linksets_studio_bench times the studio's window instead.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
(($# >= 3)) || { sed -n '2,9p' "$0" >&2; exit 2; }
before="$1" after="$2" out="$3"
shift 3
rounds=2 cpu=3
if (($#)) && [[ "$1" != "--" ]]; then rounds="$1"; shift; fi
if (($#)) && [[ "$1" != "--" ]]; then cpu="$1"; shift; fi
if (($#)) && [[ "$1" == "--" ]]; then shift; fi
mkdir -p "$out"
for round in $(seq "$rounds"); do
  for side in before after; do
    build="${!side}"
    echo "$side, round $round: $(uptime)"
    taskset -c "$cpu" "$build/bench/${BENCH_PROGRAM:-linksets_bench}" --benchmark_min_time=0.5 \
      --benchmark_out="$out/$side-$round.json" --benchmark_out_format=json "$@" >/dev/null
  done
done
echo "end: $(uptime)"
python3 "$root/scripts/bench_compare.py" --before "$out"/before-*.json --after "$out"/after-*.json
