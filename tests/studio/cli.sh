#!/usr/bin/env bash
# The studio's command line: a script of the host program's API runs once the
# window is up, --screenshot saves a PNG of the window and ends the run, and
# failures end it with status 1 and a message.
# Usage: cli.sh STUDIO SOURCE_DIR (on a display: run through with-xvfb.sh)
set -uo pipefail
studio="$1"
source_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

out="$("$studio" --script "$source_dir/examples/studio-showcase.js" --screenshot "$work/shot.png" 2>"$work/err")"
status=$?
[[ $status -eq 0 ]] || fail "showcase run: status $status: $(cat "$work/err")"
[[ "$out" == *"Linkset 2: 2 members"* ]] || fail "showcase output: $out"
[[ "$(head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' \n')" == "89504e470d0a1a0a" ]] || fail "no PNG written"

"$studio" --script "$source_dir/examples/studio-showcase.js" --zoom 100 --screenshot "$work/zoomed.png" >/dev/null 2>"$work/err"
status=$?
[[ $status -eq 0 && -s "$work/zoomed.png" ]] || fail "--zoom 100: status $status: $(cat "$work/err")"
for zoom in 0 abc 7000; do
  "$studio" --zoom "$zoom" --screenshot "$work/never.png" >/dev/null 2>"$work/err"
  status=$?
  [[ $status -eq 2 ]] || fail "--zoom $zoom: status $status"
  grep -q -- "--zoom takes a percentage" "$work/err" || fail "--zoom $zoom: message: $(cat "$work/err")"
done
[[ ! -e "$work/never.png" ]] || fail "wrong --zoom: a screenshot was taken"

printf 'var doc = app.activeDocument;\nnoSuchFunction();\n' >"$work/broken.js"
"$studio" --script "$work/broken.js" --screenshot "$work/broken.png" 2>"$work/err" >/dev/null
status=$?
[[ $status -eq 1 ]] || fail "failing script: status $status"
grep -q "broken.js:2" "$work/err" || fail "failing script: message without file and line: $(cat "$work/err")"
[[ -f "$work/broken.png" ]] || fail "failing script: the screenshot is still taken"

echo "not a document" >"$work/damaged.linksets"
"$studio" "$work/damaged.linksets" --screenshot "$work/none.png" 2>"$work/err" >/dev/null
status=$?
[[ $status -eq 1 ]] || fail "damaged document: status $status"
grep -q "can't open .*damaged.linksets" "$work/err" || fail "damaged document: message: $(cat "$work/err")"
[[ ! -e "$work/none.png" ]] || fail "damaged document: a screenshot was taken"

# What is not a document ends the run with a message naming it, never an abort.
mkdir "$work/folder.linksets"
mkfifo "$work/fifo.linksets"
for path in "$work/folder.linksets" "$work/fifo.linksets"; do
  timeout 20 "$studio" "$path" --screenshot "$work/none.png" 2>"$work/err" >/dev/null
  status=$?
  [[ $status -eq 1 ]] || fail "$path: status $status: $(cat "$work/err")"
  grep -q "can't open the document: $path: is a" "$work/err" || fail "$path: message: $(cat "$work/err")"
done
[[ ! -e "$work/none.png" ]] || fail "not a document: a screenshot was taken"

"$studio" --screenshot "$work/no-folder/shot.png" 2>"$work/err" >/dev/null
status=$?
[[ $status -eq 1 ]] || fail "unwritable screenshot: status $status"
grep -q "can't write the screenshot" "$work/err" || fail "unwritable screenshot: message: $(cat "$work/err")"

exit $((failures > 0))
