#!/usr/bin/env bash
# Builds the fuzzers with clang into build-fuzz/ and runs each for a bounded
# time: the document fuzzer (open_document_fuzzer), seeded with the sample
# documents and the kept regression inputs, and the gesture fuzzer
# (gesture_fuzzer), whose bytes choose user gestures on a generated document.
# Fails on any crash, hang, leak, sanitizer report or broken invariant; the
# input that caused it is left in build-fuzz/artifacts/.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (default 120 seconds each,
# both targets: open_document_fuzzer gesture_fuzzer)
# LINKSETS_FUZZ_SEED=N makes the runs repeatable (CI sets it); unset, every
# run starts from a new random seed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="$root/build-fuzz"
seconds="${1:-120}"
shift || true
targets=("$@")
((${#targets[@]})) || targets=(open_document_fuzzer gesture_fuzzer)

CC=clang CXX=clang++ "$here/setup.sh" "$build" -DLINKSETS_FUZZ=ON -DBUILD_TESTING=OFF
source "$here/fuzz-env.sh"
fuzz_prepare_seeds "$root" "$build"

status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  artifacts="$build/artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  log="$build/$target.log"
  echo "$target: $seconds s"
  target_status=0
  "$build/tests/fuzz/$target" "$corpus" $(fuzz_seed_folder "$build" "$target") \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$(fuzz_max_len "$target")" \
    ${LINKSETS_FUZZ_SEED:+-seed="$LINKSETS_FUZZ_SEED"} \
    -artifact_prefix="$artifacts/" -print_final_stats=1 >"$log" 2>&1 || target_status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if ((target_status != 0)); then
    grep -E 'ERROR|SUMMARY|fault:|to repeat|Test unit written|deadly signal|timeout' "$log" | head -20 >&2 || true
    echo "$target failed (exit $target_status); full log: $log; inputs: $artifacts" >&2
    status=1
  fi
done
if ((status != 0)); then
  echo "keep a fixed case as tests/regression/NAME.linksets (documents) or" \
    "tests/regression/gestures/NAME (gesture inputs) so that the tests replay it" >&2
  exit 1
fi
