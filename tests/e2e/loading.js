// load(path) runs another script file in the global scope: a relative path
// is taken from the folder of the file that calls it. Only regular files
// load; every refusal is a clear error, and an error in a loaded file names
// that file and its line.
var work = args[0];
load("shared/attempt.js");
var doc = app.newDocument();

load(work + "/lib/shapes.js");
print("loaded:", typeof square, "counter loads", loads);
var a = square(doc.spreads[0], 10, 10, 50);
print("square:", JSON.stringify(a.bounds), "undo", doc.undoName);
attempt("the answer of load", function () { return String(load(work + "/lib/counter.js")); });
print("counter loads", loads);
attempt("a link to a script", function () { load(work + "/link.js"); });
print("counter loads", loads);

[
  ["a missing file", work + "/lib/missing.js"],
  ["a folder", work + "/lib/folder"],
  ["a FIFO", work + "/lib/fifo.js"],
  ["a device", "/dev/zero"],
  ["a syntax error", work + "/lib/syntax.js"],
  ["a file that loads itself", work + "/lib/itself.js"],
  ["this script", "loading.js"],
  ["an error while loading", work + "/lib/throws.js"],
  ["an empty path", ""],
  ["a path with a NUL", work + "/lib/counter.js\0x"],
  ["not a string", 7],
].forEach(function (c) {
  attempt(c[0], function () { load(c[1]); });
});
print("loaded before the error:", x, "| counter loads", loads, "| items", doc.spreads[0].items.length);

load(work + "/lib/fails.js");
fail();
