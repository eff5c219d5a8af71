// A document made through the host's commands, undone and redone, saved and
// opened again holds the same spreads, masters, layers, items and texts.
var work = args[0];

function describe(doc) {
  var lines = [];
  doc.masterSpreads.forEach(function (m) {
    lines.push("master " + m.index + " " + m.name + " pages " + m.pages + " items " + m.items.length);
  });
  doc.spreads.forEach(function (s) {
    lines.push("spread " + s.index + " pages " + s.pages);
    s.items.forEach(function (item) {
      var bounds = item.bounds.map(function (v) { return Math.round(v * 100) / 100; });
      var line = "  " + item.type + " [" + bounds.join(", ") + "] on " + item.layer;
      if (item.type === "textFrame") line += ' "' + item.text + '"';
      lines.push(line);
    });
  });
  return lines.join("\n") + "\n" + doc.dump();
}

var doc = app.newDocument({spreads: 2, masterSpreads: 2, layers: ["Back", "Front"]});
print("new:", doc.spreads.length, "spreads,", doc.masterSpreads.length, "masters, modified", doc.modified);
var first = doc.spreads[0];
first.addItem({type: "rectangle", bounds: [36, 36, 300, 200], layer: "Back"});
first.addItem({type: "circle", bounds: [400, 100, 500, 200], layer: "Front"});
first.addItem({type: "polygon", bounds: [700, 100, 820, 220], sides: 5});
first.addItem({type: "textFrame", bounds: [36, 300, 576, 500], layer: "Front", text: "Grüße, linksets"});
var added = doc.addSpread();
added.addItem({type: "graphicFrame", bounds: [50, 50, 250, 250]});
doc.addMasterSpread("Cover");
print("after edits: modified", doc.modified, "undo", JSON.stringify(doc.undoName));

print("undo:", doc.undo(), JSON.stringify(doc.undoName), "redo name", JSON.stringify(doc.redoName));
print("masters after undo:", doc.masterSpreads.length);
print("redo:", doc.redo(), "masters", doc.masterSpreads.length, "redo again:", doc.redo());

var before = describe(doc);
doc.save(work + "/doc.linksets");
print("saved: modified", doc.modified);
var again = app.open(work + "/doc.linksets");
print("open documents:", app.documents.length, "front is the opened one:", app.activeDocument.equals(again));
print("opened: modified", again.modified, "undo", JSON.stringify(again.undoName), "can undo", again.undo());
print(describe(again) === before ? "reopened identically" : "reopened DIFFERENTLY:\n" + describe(again));
print(before);

doc.close();
print("after close:", app.documents.length, "document open, front is the other:", app.activeDocument.equals(again));
again.close();
print("all closed, front:", app.activeDocument);
