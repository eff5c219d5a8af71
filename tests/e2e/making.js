// A small layout built from an empty document through the shaping calls:
// items made and resized, a text edited, linksets made, duplicated, copied
// and pasted with their linksets, outlines drawn and hidden, every step
// undone and redone, and the document read back identically from its file.
var work = args[0];
var doc = app.newDocument({spreads: 2});
var s1 = doc.spreads[0], s2 = doc.spreads[1];
app.panel.show();

load("shared/attempt.js");
function names() {
  return doc.linksets.map(function (l) {
    return l.name + "@" + l.spread.index + (l.parent ? " in " + l.parent.name : "");
  }).join(", ");
}
function bounds(item) { return "[" + item.bounds.map(Math.round).join(",") + "]"; }

var title = s1.addItem({type: "textFrame", bounds: [20, 20, 220, 60], text: "Title"});
var photo = s1.addItem({type: "graphicFrame", bounds: [20, 80, 120, 180]});
var caption = s1.addItem({type: "textFrame", bounds: [20, 190, 120, 210], text: "Caption"});
var badge = s1.addItem({type: "circle", bounds: [300, 20, 340, 60]});

doc.resizeItems([photo], [20, 80, 220, 280]);
print("photo resized:", bounds(photo), doc.undoName);
doc.resizeItems([photo, caption], [20, 80, 420, 500]);
print("photo and caption scaled together:", bounds(photo), bounds(caption));
print("undo:", doc.undo(), bounds(photo), "| redo:", doc.redo(), bounds(photo));

app.select([photo, caption]);
app.createLinkset();
app.select([title, photo]);  // the photo brings its linkset: the two nest
app.createLinkset();
print("linksets:", names());

doc.setText(caption, "A harbour at dawn");
print("text:", caption.text, "|", doc.undoName);
print(app.panel.text());

var copies = doc.duplicateItems([title, photo, caption], 300, 0);
print("duplicated:", copies.map(function (c) { return c.type + bounds(c); }).join(" "), doc.undoName);
print("linksets:", names());
print("undo takes the copies and their linksets:", doc.undo(), doc.linksets.length, s1.items.length);
print("redo:", doc.redo(), doc.linksets.length, s1.items.length);

var part = doc.duplicateItems([caption]);
print("a copy of part of a linkset is free:", doc.linksets.length, bounds(part[0]));

doc.copy([photo, caption]);
var pasted = doc.paste(s2, 10, 10);
print("pasted:", pasted.map(function (p) { return p.spread.index + bounds(p); }).join(" "), doc.undoName);
print("linksets:", names());
attempt("copy of nothing", function () { doc.copy([]); });
attempt("resize to flipped bounds", function () { doc.resizeItems([photo], [100, 0, 0, 100]); });
attempt("resize a line to no width", function () {
  var line = s2.addItem({type: "line", bounds: [0, 0, 100, 0]});
  doc.resizeItems([line], [10, 10, 10, 10]);
});
attempt("text of a circle", function () { doc.setText(badge, "no"); });
attempt("duplicate an item twice", function () { doc.duplicateItems([title, title]); });

print("outline strokes shown:", doc.strokes(0).length, "hidden:", doc.strokes(0, {outlines: false}).length);
attempt("outlines not a boolean", function () { doc.strokes(0, {outlines: "no"}); });
doc.render(work + "/with.png");
doc.render(work + "/without.png", {outlines: false});

var before = doc.dump();
doc.save(work + "/making.linksets");
var again = app.open(work + "/making.linksets");
print("reopened identically, nothing mended:", again.dump() === before, again.modified);
print(before);
