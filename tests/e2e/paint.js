// Fills and strokes: items painted with doc.setFill and doc.setStroke (a
// colour, "none", null for the layer's look again), a group painting its
// members, undo and redo, copies keeping their paint, bad colours refused,
// the paint kept by the file, and the spread drawn with it.
var work = args[0];
var doc = app.newDocument();
var s = doc.spreads[0];
load("shared/attempt.js");
function paints(items) {
  return items.map(function (i) { return i.type + " " + i.fill + "/" + i.stroke; }).join(", ");
}

var box = s.addItem({type: "rectangle", bounds: [40, 40, 240, 160]});
var text = s.addItem({type: "textFrame", bounds: [40, 200, 240, 240], text: "Hello"});
var line = s.addItem({type: "line", bounds: [300, 40, 500, 40]});
print("at first:", paints([box, text, line]));

doc.setFill([box], "#D03040");
print(doc.undoName + ":", paints([box]));
doc.setStroke([box, line], "#1040e0");
print(doc.undoName + ":", paints([box, line]));
doc.setFill([text], "none");
doc.setStroke([text], "none");
print("text without fill and stroke:", paints([text]));
print("undo:", doc.undo(), paints([text]), "| redo:", doc.redo(), paints([text]));
doc.setFill([box], null);
print("the layer's fill again:", paints([box]));
doc.undo();

var group = doc.group([box, text]);
print("a group has no paint of its own:", group.fill, group.stroke);
doc.setFill([group], "#ffcc00");
print("the group's members:", paints(group.children), doc.undoName);
doc.undo();

var copies = doc.duplicateItems([group, line], 0, 300);
print("copies:", paints(copies[0].children.concat([copies[1]])));

attempt("a bad colour", function () { doc.setFill([line], "red"); });
attempt("a short colour", function () { doc.setStroke([line], "#12345"); });
attempt("a number", function () { doc.setFill([line], 12); });
var button = s.addItem({type: "button", bounds: [400, 400, 480, 430]});
attempt("only a button", function () { doc.setFill([button], "#000000"); });
print("unchanged:", paints([line]), doc.undoName);

doc.save(work + "/paint.linksets");
doc.close();
var again = app.open(work + "/paint.linksets");
var items = again.spreads[0].items;
print("opened again:", paints(items[0].children.concat([items[1]])));
again.render(work + "/paint.png", {spread: 0, scale: 0.5});
again.render(work + "/paint.svg", {spread: 0});
