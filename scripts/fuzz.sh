#!/usr/bin/env bash
# Builds the document fuzzer with clang into build-fuzz/ and runs it for a
# bounded time, seeded with the sample documents and the kept regression
# inputs. Fails on any crash, hang, leak or sanitizer report; the input that
# caused it is left in build-fuzz/artifacts/.
# Usage: scripts/fuzz.sh [SECONDS]   (default 120)
# LINKSETS_FUZZ_SEED=N makes the run repeatable (CI sets it); unset, every
# run starts from a new random seed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="$root/build-fuzz"
seconds="${1:-120}"

CC=clang CXX=clang++ "$here/setup.sh" "$build" -DLINKSETS_FUZZ=ON -DBUILD_TESTING=OFF

seeds="$build/seeds"
corpus="$build/corpus"
artifacts="$build/artifacts"
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus" "$artifacts"
"$build/tests/make_sample_documents" "$seeds"
find "$root/tests/regression" \( -name '*.linksets' -o -name '*.lnk' \) -exec cp {} "$seeds/" \;
# Large samples (very long lists) slow every execution without reaching new
# code (the panel's walk over a very long list takes seconds under the
# fuzzer's instrumentation); the fuzzer starts from the small ones. The
# ordinary tests open the large samples.
find "$seeds" -size +16k -delete

# Each execution saves and reopens files; in memory that costs no disk flushes.
if [[ -d /dev/shm && -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
log="$build/fuzz.log"
status=0
"$build/tests/fuzz/open_document_fuzzer" "$corpus" "$seeds" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  ${LINKSETS_FUZZ_SEED:+-seed="$LINKSETS_FUZZ_SEED"} \
  -artifact_prefix="$artifacts/" -print_final_stats=1 >"$log" 2>&1 || status=$?
grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
if ((status != 0)); then
  grep -E 'ERROR|SUMMARY|fault:|Test unit written|deadly signal|timeout' "$log" | head -20 >&2 || true
  echo "fuzzing failed (exit $status); full log: $log; inputs: $artifacts" >&2
  echo "keep a fixed case as tests/regression/NAME.linksets so that the tests replay it" >&2
  exit 1
fi
