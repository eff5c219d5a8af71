# Script files for load(): a library that loads a file beside it, files that
# can't be loaded (a syntax error, one that loads itself, a FIFO, a folder),
# a link to a script, and a file whose code throws.
set -eu
mkdir -p "$WORK/lib" "$WORK/lib/folder"
cat >"$WORK/lib/shapes.js" <<'JS'
// Beside it: counter.js, found from this file's folder.
load("counter.js");
function square(spread, left, top, size) {
  return spread.addItem({type: "rectangle", bounds: [left, top, left + size, top + size]});
}
JS
cat >"$WORK/lib/counter.js" <<'JS'
var loads = (typeof loads === "number" ? loads : 0) + 1;
JS
printf 'var broken = "no end;\n' >"$WORK/lib/syntax.js"
printf '// Loads itself.\nload("itself.js");\n' >"$WORK/lib/itself.js"
printf 'var x = 1;\nthrow new Error("thrown while loading");\n' >"$WORK/lib/throws.js"
printf '\n\nfunction fail() {\n  throw new Error("thrown by a loaded function");\n}\n' >"$WORK/lib/fails.js"
ln -s lib/counter.js "$WORK/link.js"
mkfifo "$WORK/lib/fifo.js"
