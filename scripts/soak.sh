#!/usr/bin/env bash
# The long run: for MINUTES (default 60), at once,
#   - every fuzz target (build-fuzz/, clang) in fork mode on its share of the
#     cores, going on past a fault and keeping each input that found one;
#   - the random-gesture test (build/) over fresh seeds, batch after batch;
#   - the same test in the sanitizer build (build-sanitize/: AddressSanitizer,
#     UndefinedBehaviorSanitizer and the shadow checks of the indexed
#     answers), over the same seeds from the first, far fewer of them;
#   - the studio's random-gesture test (the window on a private display,
#     tests/studio/with-xvfb.sh) over fresh seeds, batch after batch, when
#     the studio was built;
#   - the kill-during-save test: a real linksets-host saves two large
#     documents over one file in turn and is killed (SIGKILL) at a random
#     moment, again and again; the file must hold one of the two whole.
# Then prints the totals: executions, gestures, kill points, faults; the exit
# status is 1 when it found a fault.
# Ctrl-C (or SIGTERM) stops every part at once and prints the totals so far.
# Usage: scripts/soak.sh [MINUTES]
#   LINKSETS_SOAK_JOBS      cores to use, builds included (default: all)
#   LINKSETS_SOAK_SEED      first gesture seed (default: from the clock)
#   LINKSETS_SOAK_ITEMS     page items of the kill test's documents (default 20000)
#   LINKSETS_SOAK_SANITIZE  0: no sanitizer build and no seeds under it (default 1)
#   LINKSETS_SOAK_STUDIO    0: no seeds of the studio's window (default 1)
# No core files are written (a crash keeps its input or seed script instead,
# and a sanitizer's core would fill the disk).
# Everything it keeps goes to build-soak/: the fuzzers' corpora and fault
# inputs (artifacts/TARGET/), the scripts of failing gesture seeds
# (gesture-scripts/, gesture-scripts-sanitize/), the gesture lists of failing
# studio seeds (studio-gestures/), the files a killed save left
# wrong (kill-faults/), the logs, and summary.txt.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
case "${1:-}" in
  -h | --help)
    sed -n '2,/^set /p' "${BASH_SOURCE[0]}" | sed -e '$d' -e 's/^# \{0,1\}//'
    exit 0 ;;
esac
minutes="${1:-60}"
if ! [[ "$minutes" =~ ^[0-9]+$ ]] || ((minutes == 0)); then
  echo "usage: scripts/soak.sh [MINUTES]   (whole minutes, at least 1; --help says more)" >&2
  exit 2
fi
seconds=$((minutes * 60))
jobs="${LINKSETS_SOAK_JOBS:-$(nproc)}"
out="$root/build-soak"
items="${LINKSETS_SOAK_ITEMS:-20000}"
sanitize="${LINKSETS_SOAK_SANITIZE:-1}"
studio="${LINKSETS_SOAK_STUDIO:-1}"
ulimit -c 0
# From the clock, 400 seeds a second apart: a soak runs fewer seeds a second
# than that, so a later soak starts past every seed an earlier one ran.
first_seed="${LINKSETS_SOAK_SEED:-$(( $(date +%s) % 10000000 * 400 + 1000 ))}"

# The commit the builds were made from (the summary names it, whatever the
# worktree holds by the end).
commit="$(git -C "$root" rev-parse --short HEAD)$(git -C "$root" diff --quiet HEAD || echo ' with changes')"
export CMAKE_BUILD_PARALLEL_LEVEL="$jobs"
echo "soak: building build/, build-fuzz/$( ((sanitize)) && echo ', build-sanitize/') on $jobs cores"
"$here/setup.sh" "$root/build" >/dev/null || exit 1
CC=clang CXX=clang++ "$here/setup.sh" "$root/build-fuzz" -DLINKSETS_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null || exit 1
if ((sanitize)); then
  "$here/setup.sh" "$root/build-sanitize" -DLINKSETS_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null || exit 1
fi
source "$here/fuzz-env.sh"
source "$here/soak/cut-seed.sh"
fuzz_prepare_seeds "$root" "$root/build-fuzz"
# The studio's window test is built only where Qt is.
[[ -x "$root/build/tests/studio/studio_tests" ]] || studio=0
mkdir -p "$out"
# Counts are of this run only: the results of an earlier one go, and the
# inputs and scripts it kept are older than this mark.
rm -rf "$out/gesture-results" "$out/gesture-results-sanitize" "$out/studio-gesture-results" "$out/kill.count"
touch "$out/started"
end=$(($(date +%s) + seconds))

# The cores: one each for the gesture test, its sanitizer run, the studio's
# seeds and the kill test, the rest for the fuzzers, a quarter of them (at
# least one) for the gesture fuzzer, which runs far fewer executions a second.
reserved=$((2 + sanitize + studio))
fuzz_jobs=$((jobs > reserved + 1 ? jobs - reserved : 1))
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
# crashing seed's script, and the next batch goes on after it. BUILD is build
# or build-sanitize; the sanitizer build runs far fewer seeds a second, so
# its batches are smaller.
run_gestures() {
  local build="$1" batch="$2" name="$3"
  local seed="$first_seed" scripts="$out/gesture-scripts$name"
  mkdir -p "$scripts" "$out/gesture-results$name"
  : >"$out/gestures$name.log"
  while (($(date +%s) < end)); do
    echo "$seed" >"$out/gestures$name.batch"
    LINKSETS_GESTURE_FIRST_SEED="$seed" LINKSETS_GESTURE_SEEDS="$batch" LINKSETS_GESTURE_SCRIPTS="$scripts" \
      "$root/$build/tests/reliability_tests" --gtest_filter='Seeds/RandomGesturesTest.*' \
      --gtest_output="xml:$out/gesture-results$name/$seed.xml" >>"$out/gestures$name.log" 2>&1
    echo "batch $seed: exit $?" >>"$out/gestures$name.log"
    seed=$((seed + batch))
  done
}

# Batches of fresh seeds of the studio's window until the time is up, each
# batch on a private display of its own; a batch that crashes or hangs (cut
# off after ten minutes) leaves its seed's list of gestures, and the next
# batch goes on after it. A batch still running when the time is up is
# stopped (a batch takes a minute or two): that is no fault, and the seed it
# cut short leaves no list.
run_studio_gestures() {
  local seed="$first_seed" batch=200 logs="$out/studio-gestures" status limit
  mkdir -p "$logs" "$out/studio-gesture-results"
  : >"$out/studio-gestures.log"
  while (($(date +%s) < end)); do
    echo "$seed" >"$out/studio-gestures.batch"
    limit=$((end - $(date +%s) + 5))
    ((limit > 600)) && limit=600
    LINKSETS_STUDIO_GESTURE_FIRST_SEED="$seed" LINKSETS_STUDIO_GESTURE_SEEDS="$batch" LINKSETS_STUDIO_GESTURE_LOGS="$logs" \
      timeout -k 10 "$limit" "$root/tests/studio/with-xvfb.sh" "$root/build/tests/studio/studio_tests" \
      --gtest_filter='Seeds/RandomStudioGesturesTest.*' \
      --gtest_output="xml:$out/studio-gesture-results/$seed.xml" >>"$out/studio-gestures.log" 2>&1
    status=$?
    if ((status == 124 && $(date +%s) >= end)); then
      echo "batch $seed: stopped, the time is up" >>"$out/studio-gestures.log"
      return
    fi
    echo "batch $seed: exit $status" >>"$out/studio-gestures.log"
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

# Ctrl-C or SIGTERM: every part stops (each runs in its own process group,
# its children with it), then the totals so far are printed.
set -m
parts=()
stop() {
  trap '' INT TERM
  echo "soak: stopping" >&2
  for pid in "${parts[@]}"; do kill -TERM -- "-$pid" 2>/dev/null; done
}
trap stop INT TERM

echo "soak: $minutes min on $jobs cores: open_document_fuzzer x$open_fuzz_jobs, gesture_fuzzer x$gesture_fuzz_jobs," \
  "gesture seeds from $first_seed$( ((sanitize)) && echo ' (also under the sanitizers)')$( ((studio)) && echo ' (also in the studio'"'"'s window)'), kills of linksets-host saving $items items"
run_fuzzer open_document_fuzzer "$open_fuzz_jobs" &
parts+=($!)
run_fuzzer gesture_fuzzer "$gesture_fuzz_jobs" &
parts+=($!)
run_gestures build 500 "" &
parts+=($!)
if ((sanitize)); then
  (export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
   run_gestures build-sanitize 20 -sanitize) &
  parts+=($!)
fi
if ((studio)); then
  run_studio_gestures &
  parts+=($!)
fi
run_kills &
parts+=($!)
set +m
# A trapped signal ends a wait early: wait again until every part has ended.
for pid in "${parts[@]}"; do
  while kill -0 "$pid" 2>/dev/null; do wait "$pid"; done
done
trap - INT TERM

# Totals. A fork-mode fuzzer's last status line starts with "#EXECUTIONS:".
executions() { grep -oE '^#[0-9]+:' "$out/$1.log" | tail -1 | tr -d '#:' || true; }
fuzz_faults() { find "$out/artifacts/$1" -type f -newer "$out/started" | wc -l; }
open_execs=$(executions open_document_fuzzer)
gesture_execs=$(executions gesture_fuzzer)
# A batch stopped part-way leaves the script (or list) of the seed it cut
# short: it found nothing, so it goes (scripts/soak/cut-seed.sh).
forget_cut_seed "$out/gestures.log" "$out/gestures.batch" "$out/gesture-scripts" js
if ((sanitize)); then
  forget_cut_seed "$out/gestures-sanitize.log" "$out/gestures-sanitize.batch" "$out/gesture-scripts-sanitize" js
fi
if ((studio)); then forget_cut_seed "$out/studio-gestures.log" "$out/studio-gestures.batch" "$out/studio-gestures" txt; fi
# Gestures and seeds of whole batches (a batch writes its results when it ends).
gesture_count() {
  cat "$out/${2:-}gesture-results$1"/*.xml 2>/dev/null | grep -oE 'name="gestures" value="[0-9]+"' |
    grep -oE '[0-9]+"$' | tr -d '"' | awk '{ sum += $1 } END { print sum + 0 }'
}
seed_count() { cat "$out/${2:-}gesture-results$1"/*.xml 2>/dev/null | grep -c '<testcase ' || true; }
seed_faults() { find "$out/gesture-scripts$1" -name 'seed-*.js' -newer "$out/started" 2>/dev/null | wc -l; }
crashed_batches() { grep -cE 'exit ([^01]|[0-9]{2,})' "$out/${2:-}gestures$1.log" 2>/dev/null || true; }
gestures=$(gesture_count "")
seeds=$(seed_count "")
gesture_faults=$(seed_faults "")
sanitize_faults=0
if ((sanitize)); then sanitize_faults=$(seed_faults -sanitize); fi
studio_faults=0
if ((studio)); then
  studio_faults=$(find "$out/studio-gestures" -name 'seed-*.txt' -newer "$out/started" 2>/dev/null | wc -l)
fi
read -r _ kills _ kill_faults _ leftovers <"$out/kill.count" 2>/dev/null || { kills=0 kill_faults=0 leftovers=0; }
faults=$(($(fuzz_faults open_document_fuzzer) + $(fuzz_faults gesture_fuzzer) + gesture_faults + sanitize_faults +
  studio_faults + kill_faults))
{
  echo "soak of $minutes minutes on $jobs cores, $(date -u '+%Y-%m-%d %H:%M UTC'), code of $commit"
  echo "executions: $((${open_execs:-0} + ${gesture_execs:-0})) (open_document_fuzzer ${open_execs:-0}," \
    "gesture_fuzzer ${gesture_execs:-0})"
  echo "gestures: ${gestures:-0} (seeds $first_seed on, $seeds seeds run)"
  if ((sanitize)); then
    echo "gestures under the sanitizers: $(gesture_count -sanitize) (seeds $first_seed on, $(seed_count -sanitize) seeds run)"
  fi
  if ((studio)); then
    echo "gestures in the studio's window: $(gesture_count "" studio-) (seeds $first_seed on, $(seed_count "" studio-) seeds run)"
  fi
  echo "kill points: $kills (a temporary file left behind by $leftovers of them)"
  echo "faults: $faults" \
    "(open_document_fuzzer $(fuzz_faults open_document_fuzzer), gesture_fuzzer $(fuzz_faults gesture_fuzzer)," \
    "gesture seeds $gesture_faults of which $(crashed_batches "") crashed," \
    "under the sanitizers $sanitize_faults$( ((sanitize)) && echo " of which $(crashed_batches -sanitize) crashed")," \
    "studio seeds $studio_faults$( ((studio)) && echo " of which $(crashed_batches "" studio-) crashed or hung")," \
    "killed saves $kill_faults)"
  echo "kept: $out/artifacts/, $out/gesture-scripts/$( ((sanitize)) && echo ', '"$out"'/gesture-scripts-sanitize/')$( ((studio)) && echo ', '"$out"'/studio-gestures/'), $out/kill-faults/"
} | tee "$out/summary.txt"
# A run that found a fault fails.
((faults == 0))
