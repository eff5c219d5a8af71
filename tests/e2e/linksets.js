// Linksets made from the layout selection, nested, undone and redone, and
// read back identically from a saved file; the front view's spread.
var work = args[0];
var doc = app.newDocument({spreads: 2, layers: ["Back", "Front"]});
var s1 = doc.spreads[0], s2 = doc.spreads[1];
var a = s1.addItem({type: "rectangle", bounds: [10, 10, 100, 60], layer: "Back"});
var b = s1.addItem({type: "oval", bounds: [120, 10, 200, 60], layer: "Front"});
var c = s1.addItem({type: "textFrame", bounds: [10, 120, 200, 200], text: "c"});
var d = s2.addItem({type: "square", bounds: [10, 10, 60, 60]});

print("view shows spread 1:", app.activeSpread.equals(s1));
app.select([]);
print("nothing selected: createLinkset", app.createLinkset(), "linksets", doc.linksets.length, "undo", JSON.stringify(doc.undoName));
app.select([b, a, b]);
print("selection:", app.selection.map(function (i) { return i.type; }).join(", "));
print("create:", app.createLinkset(), doc.undoName);
app.select([c, a]);  // a stands for its linkset: the two nest
print("create nested:", app.createLinkset());
var outer = doc.linksets[1], inner = doc.linksets[0];
print(outer.name + ":", outer.members.map(String).join(", "), "| parent of", inner.name + ":", inner.parent.name,
      "| spread 1:", s1.linksets.map(function (l) { return l.name; }).join(", "));
app.select([d]);
print("selecting on spread 2 shows it:", app.activeSpread.equals(s2), "create:", app.createLinkset());
app.activeSpread = s1;
print("view shows spread 1 again:", app.activeSpread.equals(s1));

print("undo", doc.undoName + ":", doc.undo(), "linksets", doc.linksets.length, "| redo:", doc.redo(), "linksets",
      doc.linksets.length);
var before = doc.dump();
doc.save(work + "/linksets.linksets");
var again = app.open(work + "/linksets.linksets");
print("reopened identically:", again.dump() === before);
print(before);

var other = app.newDocument();
try {
  app.select([a, other.spreads[0].addItem({type: "point", bounds: [5, 5, 5, 5]})]);
} catch (e) {
  print("mixed documents:", e.message);
}
app.select([a]);
print("selecting brings its document to the front:", app.activeDocument.equals(doc));
try {
  app.activeSpread = again.spreads[0];
} catch (e) {
  print("spread of another document:", e.message);
}
