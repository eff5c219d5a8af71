#!/usr/bin/env bash
# The soak's count of faults leaves out only the seed a stop cut short
# (scripts/soak/cut-seed.sh): for each way a part's log can end, whether the
# last seed's script goes or stays. The logs are written as the random-gesture
# tests and scripts/soak.sh write them. Usage: soak-cut-seed.sh SOURCE_DIR
set -uo pipefail
source "$1/scripts/soak/cut-seed.sh"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failures=0

# case_of NAME ENDING EXPECTED LOG_END...: a log of an earlier batch of seeds
# 1000-1004 that crashed on seed 1002, then a batch from 2000 that ended with
# the lines LOG_END; EXPECTED is what becomes of seed 2003's script (goes or
# stays). The crash's script must stay in every case.
case_of() {
  local name="$1" ending="$2" expected="$3"
  shift 3
  local folder="$dir/$name" test="Seeds/RandomGesturesTest.InvariantsHoldAndUndoRedoRoundTripsAreExact"
  mkdir -p "$folder"
  {
    echo "Running main() from ./googletest/src/gtest_main.cc"
    echo "[ RUN      ] $test/0"
    echo "[       OK ] $test/0 (12 ms)"
    echo "[ RUN      ] $test/1"
    echo "[       OK ] $test/1 (9 ms)"
    echo "[ RUN      ] $test/2"
    echo "batch 1000: exit 139"
    echo "Running main() from ./googletest/src/gtest_main.cc"
    echo "[ RUN      ] $test/2"
    echo "[  FAILED  ] $test/2 (30 ms)"
    printf '%s\n' "$@"
  } >"$folder/log"
  echo 2000 >"$folder/batch"
  touch "$folder/seed-1002.$ending" "$folder/seed-2003.$ending"
  forget_cut_seed "$folder/log" "$folder/batch" "$folder" "$ending"
  local became=stays
  [[ -e "$folder/seed-2003.$ending" ]] || became=goes
  if [[ "$became" != "$expected" ]]; then
    echo "FAIL $name: the cut seed's script $became, expected: $expected" >&2
    failures=$((failures + 1))
  fi
  if [[ ! -e "$folder/seed-1002.$ending" ]]; then
    echo "FAIL $name: the crashed seed's script went" >&2
    failures=$((failures + 1))
  fi
  # The failing seed of the second batch (2002) never had a script here; no
  # other file may go.
  [[ -e "$folder/log" && -e "$folder/batch" ]] || { echo "FAIL $name: another file went" >&2; failures=$((failures + 1)); }
}

t="Seeds/RandomGesturesTest.InvariantsHoldAndUndoRedoRoundTripsAreExact"
# A stop (Ctrl-C, SIGTERM) kills the batch in its fourth seed: nothing after.
case_of stopped js goes "[ RUN      ] $t/3"
# The same, with what a dying process or its shell writes after it.
case_of stopped-with-noise js goes "[ RUN      ] $t/3" "Terminated" ""
# The studio's batch stopped by the end of the time.
case_of stopped-at-the-end txt goes "[ RUN      ] $t/3" "batch 2000: stopped, the time is up"
# The batch crashed in its fourth seed and ended by itself, as the time ran out.
case_of crashed js stays "[ RUN      ] $t/3" "batch 2000: exit 134"
case_of studio-crashed txt stays "[ RUN      ] $t/3" "batch 2000: exit 134"
case_of crashed-with-noise js stays "[ RUN      ] $t/3" "AddressSanitizer: heap-use-after-free" "batch 2000: exit 1"
# The fourth seed failed, then the stop came.
case_of failed-then-stopped js stays "[ RUN      ] $t/3" "[  FAILED  ] $t/3 (41 ms)"
# The batch ran to its end.
case_of whole-batch js stays "[ RUN      ] $t/3" "[       OK ] $t/3 (8 ms)" "[==========] 4 tests ran." "batch 2000: exit 0"
# A stop before the batch's test started: the batch's line follows the last batch's.
case_of stopped-before-any-seed txt stays "[ RUN      ] $t/3" "[       OK ] $t/3 (8 ms)" "batch 1500: exit 0" \
  "batch 2000: stopped, the time is up"

((failures == 0)) && echo "soak-cut-seed: every case as expected"
((failures == 0))
