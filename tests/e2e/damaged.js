// Damaged files are refused with a clear error, opening nothing; the good
// one opens. The last open is not caught: the script ends with status 1.
var work = args[0];
["truncated", "flipped", "magic", "empty"].forEach(function (name) {
  try {
    app.open(work + "/" + name + ".linksets");
    print(name + ": opened");
  } catch (e) {
    // The checksum's offset depends on the file's size: shown as SIZE-4.
    print(name + ": " + e.message.replace(/offset [0-9]+$/, name === "flipped" ? "offset SIZE-4" : "$&"));
  }
});
print("documents open:", app.documents.length, "front:", app.activeDocument);
var good = app.open(work + "/good.linksets");
print("good: items", good.spreads[0].items.length, "documents open:", app.documents.length);
app.open(work + "/truncated.linksets");
