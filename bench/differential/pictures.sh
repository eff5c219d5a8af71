#!/usr/bin/env bash
# The pictures two builds draw: bench/differential/pictures.js through both
# builds of linksets-host, over the documents it makes and a few files (a
# document of examples/make-large.js, examples/needs-repair.linksets and the
# documents the gesture script saves for a few seeds, all made by the old
# build); the PNG and SVG files must be the same byte for byte. The gesture
# run (run.sh) draws no pictures: run this too for a change to the drawing.
# Usage: bench/differential/pictures.sh OLD_BUILD_DIR NEW_BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$(dirname "$here")")"
old="$1"
new="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in" "$work/old" "$work/new"
host() { "$1/app/linksets-host" --plugins "$1/plugins" run "${@:2}"; }
host "$old" "$root/examples/make-large.js" 3000 "$work/in/large.linksets" >/dev/null
inputs=("$work/in/large.linksets" "$root/examples/needs-repair.linksets")
for seed in 3 17 42 99 123 256; do
  if host "$old" "$here/gestures.js" "$seed" "$work/in/gestures-$seed.linksets" layers >/dev/null 2>&1; then
    inputs+=("$work/in/gestures-$seed.linksets")
  fi
done
for side in old new; do
  build="${!side}"
  host "$build" "$here/pictures.js" "$work/$side" "${inputs[@]}" >"$work/$side.txt" 2>&1 ||
    echo "the $side build ended with status $?" >>"$work/$side.txt"
done
if cmp -s "$work/old.txt" "$work/new.txt" && diff -r "$work/old" "$work/new" >/dev/null; then
  echo "same pictures: $(ls "$work/new" | wc -l) files ($(cat "$work/new.txt"))"
else
  echo "DIFFERENT pictures"
  diff "$work/old.txt" "$work/new.txt" | head -5 || true
  diff -rq "$work/old" "$work/new" | head -20 || true
  exit 1
fi
