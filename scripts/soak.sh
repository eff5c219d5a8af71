#!/usr/bin/env bash
# The long run: for MINUTES (default 60), at once,
#   - every fuzz target (build-fuzz/, clang) in fork mode on its share of the
#     cores, going on past a fault and keeping each input that found one;
#   - the random-gesture test (build/) over fresh seeds, batch after batch;
#   - the kill-during-save test: a real linksets-host saves two large
#     documents over one file in turn and is killed (SIGKILL) at a random
#     moment, again and again; the file must hold one of the two whole.
# Then prints the totals: executions, gestures, kill points, faults.
# Usage: scripts/soak.sh [MINUTES]
#   LINKSETS_SOAK_JOBS      cores to use (default: all)
#   LINKSETS_SOAK_SEED      first gesture seed (default: from the clock)
#   LINKSETS_SOAK_ITEMS     page items of the kill test's documents (default 20000)
# Everything it keeps goes to build-soak/: the fuzzers' corpora and fault
# inputs (artifacts/TARGET/), the scripts of failing gesture seeds
# (gesture-scripts/), the files a killed save left wrong (kill-faults/), the
# logs, and summary.txt.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
minutes="${1:-60}"
seconds=$((minutes * 60))
jobs="${LINKSETS_SOAK_JOBS:-$(nproc)}"
out="$root/build-soak"
items="${LINKSETS_SOAK_ITEMS:-20000}"
# From the clock, 400 seeds a second apart: a soak runs fewer seeds a second
# than that, so a later soak starts past every seed an earlier one ran.
first_seed="${LINKSETS_SOAK_SEED:-$(( $(date +%s) % 10000000 * 400 + 1000 ))}"

# The commit the builds were made from (the summary names it, whatever the
# worktree holds by the end).
commit="$(git -C "$root" rev-parse --short HEAD)$(git -C "$root" diff --quiet HEAD || echo ' with changes')"
"$here/setup.sh" "$root/build" >/dev/null || exit 1
CC=clang CXX=clang++ "$here/setup.sh" "$root/build-fuzz" -DLINKSETS_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null || exit 1
source "$here/fuzz-env.sh"
fuzz_prepare_seeds "$root" "$root/build-fuzz"
mkdir -p "$out"
end=$(($(date +%s) + seconds))

# The cores: one each for the gesture test and the kill test, the rest for
# the fuzzers, a quarter of them (at least one) for the gesture fuzzer,
# which runs far fewer executions a second.
fuzz_jobs=$((jobs > 3 ? jobs - 2 : 1))
gesture_fuzz_jobs=$((fuzz_jobs / 4 > 0 ? fuzz_jobs / 4 : 1))
open_fuzz_jobs=$((fuzz_jobs - gesture_fuzz_jobs > 0 ? fuzz_jobs - gesture_fuzz_jobs : 1))

run_fuzzer() {
  local target="$1" workers="$2"
  local corpus="$out/corpus/$target" artifacts="$out/artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  (cd "$out" && "$root/build-fuzz/tests/fuzz/$target" "$corpus" "$(fuzz_seed_folder "$root/build-fuzz" "$target")" \
    -fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len="$(fuzz_max_len "$target")" \
    -artifact_prefix="$artifacts/" >"$out/$target.log" 2>&1)
}

# Batches of fresh seeds until the time is up; a batch that crashes leaves the
# crashing seed's script, and the next batch goes on after it.
run_gestures() {
  local seed="$first_seed" batch=500 scripts="$out/gesture-scripts"
  mkdir -p "$scripts" "$out/gesture-results"
  : >"$out/gestures.log"
  while (($(date +%s) < end)); do
    LINKSETS_GESTURE_FIRST_SEED="$seed" LINKSETS_GESTURE_SEEDS="$batch" LINKSETS_GESTURE_SCRIPTS="$scripts" \
      "$root/build/tests/reliability_tests" --gtest_filter='Seeds/RandomGesturesTest.*' \
      --gtest_output="xml:$out/gesture-results/$seed.xml" >>"$out/gestures.log" 2>&1
    echo "batch $seed: exit $?" >>"$out/gestures.log"
    seed=$((seed + batch))
  done
}

# Kills a saving linksets-host again and again; each kill is a kill point.
run_kills() {
  local folder="$out/kill" faults="$out/kill-faults"
  rm -rf "$folder"
  mkdir -p "$folder" "$faults"
  "$root/build/app/linksets-host" run "$here/soak/make-documents.js" "$folder/a.ref" "$folder/b.ref" "$items" \
    >"$out/kill.log" 2>&1 || { echo "kill test: documents not made" >>"$out/kill.log"; return; }
  cp "$folder/a.ref" "$folder/document.linksets"
  local kills=0 faulty=0 leftovers=0
  while (($(date +%s) < end)); do
    "$root/build/app/linksets-host" run "$here/soak/save-forever.js" "$folder/a.ref" "$folder/b.ref" \
      "$folder/document.linksets" >/dev/null 2>&1 &
    local pid=$!
    # Starting and opening both documents takes about 0.4 s; a save about 0.1 s.
    sleep "0.$((350 + RANDOM % 900))" 2>/dev/null || sleep 1
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    kills=$((kills + 1))
    if ! cmp -s "$folder/document.linksets" "$folder/a.ref" && ! cmp -s "$folder/document.linksets" "$folder/b.ref"; then
      faulty=$((faulty + 1))
      cp "$folder/document.linksets" "$faults/kill-$kills.linksets"
      cp "$folder/a.ref" "$folder/document.linksets"
    fi
    # What a killed save leaves beside the document: counted, then removed.
    for left in "$folder"/.document.linksets*; do
      [[ -e "$left" ]] || continue
      leftovers=$((leftovers + 1))
      rm -f "$left"
    done
    echo "kills $kills faults $faulty leftovers $leftovers" >"$out/kill.count"
  done
}

echo "soak: $minutes min on $jobs cores: open_document_fuzzer x$open_fuzz_jobs, gesture_fuzzer x$gesture_fuzz_jobs," \
  "gesture seeds from $first_seed, kills of linksets-host saving $items items"
run_fuzzer open_document_fuzzer "$open_fuzz_jobs" &
open_pid=$!
run_fuzzer gesture_fuzzer "$gesture_fuzz_jobs" &
gesture_fuzz_pid=$!
run_gestures &
gestures_pid=$!
run_kills &
kills_pid=$!
wait "$open_pid" "$gesture_fuzz_pid" "$gestures_pid" "$kills_pid"

# Totals. A fork-mode fuzzer's last status line starts with "#EXECUTIONS:".
executions() { grep -oE '^#[0-9]+:' "$out/$1.log" | tail -1 | tr -d '#:' || true; }
fuzz_faults() { find "$out/artifacts/$1" -type f | wc -l; }
open_execs=$(executions open_document_fuzzer)
gesture_execs=$(executions gesture_fuzzer)
gestures=$(cat "$out"/gesture-results/*.xml 2>/dev/null | grep -oE 'name="gestures" value="[0-9]+"' |
  grep -oE '[0-9]+"$' | tr -d '"' | awk '{ sum += $1 } END { print sum + 0 }')
seeds=$(cat "$out"/gesture-results/*.xml 2>/dev/null | grep -c '<testcase ' || true)
gesture_faults=$(find "$out/gesture-scripts" -name 'seed-*.js' | wc -l)
crashed_batches=$(grep -cE 'exit ([^01]|[0-9]{2,})' "$out/gestures.log" || true)
read -r _ kills _ kill_faults _ leftovers <"$out/kill.count" 2>/dev/null || { kills=0 kill_faults=0 leftovers=0; }
{
  echo "soak of $minutes minutes on $jobs cores, $(date -u '+%Y-%m-%d %H:%M UTC'), code of $commit"
  echo "executions: $((${open_execs:-0} + ${gesture_execs:-0})) (open_document_fuzzer ${open_execs:-0}," \
    "gesture_fuzzer ${gesture_execs:-0})"
  echo "gestures: ${gestures:-0} (seeds $first_seed on, $seeds seeds run)"
  echo "kill points: $kills (a temporary file left behind by $leftovers of them)"
  echo "faults: $(($(fuzz_faults open_document_fuzzer) + $(fuzz_faults gesture_fuzzer) + gesture_faults + kill_faults))" \
    "(open_document_fuzzer $(fuzz_faults open_document_fuzzer), gesture_fuzzer $(fuzz_faults gesture_fuzzer)," \
    "gesture seeds $gesture_faults of which $crashed_batches crashed, killed saves $kill_faults)"
  echo "kept: $out/artifacts/, $out/gesture-scripts/, $out/kill-faults/"
} | tee "$out/summary.txt"
