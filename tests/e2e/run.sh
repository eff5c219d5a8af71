#!/usr/bin/env bash
# Runs one end-to-end case through linksets-host and compares its transcript
# (standard output, standard error, exit status) with NAME.expected.
#   run.sh HOST NAME WORK
# NAME.js runs as `linksets-host run NAME.js WORK` from this folder, so its
# errors name the script as NAME.js; NAME.sh, when present, runs instead and
# prints its own transcript. NAME.before.sh prepares files, NAME.after.sh
# checks the files written (both get HOST and WORK in the environment).
# Paths under WORK show as $WORK.
set -uo pipefail
export HOST="$1" NAME="$2" WORK="$3"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
rm -rf "$WORK" && mkdir -p "$WORK"

transcript() {
  local out err status
  out="$(mktemp)" err="$(mktemp)"
  "$@" >"$out" 2>"$err"
  status=$?
  cat "$out"
  echo "-- stderr --"
  cat "$err"
  echo "-- status $status --"
  rm -f "$out" "$err"
}
export -f transcript

if [[ -f "$NAME.before.sh" ]]; then
  bash "$NAME.before.sh" || { echo "$NAME.before.sh failed"; exit 1; }
fi
if [[ -f "$NAME.sh" ]]; then
  actual="$(bash "$NAME.sh")"
else
  actual="$(transcript "$HOST" run "$NAME.js" "$WORK")"
fi
actual="${actual//$WORK/\$WORK}"
if ! diff -u "$NAME.expected" <(printf '%s\n' "$actual"); then
  echo "transcript of $NAME differs from $NAME.expected (above)"
  exit 1
fi
if [[ -f "$NAME.after.sh" ]]; then
  bash "$NAME.after.sh" || { echo "$NAME.after.sh failed"; exit 1; }
fi
exit 0
