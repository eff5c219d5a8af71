// Layers and the stacking order from scripts: the document's layers by name,
// new layers and new names, page items moved to a layer and arranged among
// their parent's children on their layer. Each call is one host command and
// one undo step that undo and redo take back exactly; a refused call throws
// and changes nothing; a saved document opens again with its layers, their
// names and every item's layer and place.
var doc = app.newDocument({spreads: 2, layers: ["Back", "Middle", "Front"]});
var spread = doc.spreads[0];
var names = {};

function add(name, type, bounds, layer) {
  var item = spread.addItem({type: type, bounds: bounds, layer: layer});
  names[item.uid] = name;
  return item;
}
function named(list) {
  return list.map(function (item) {
    var text = names[item.uid] + "@" + item.layer;
    if (item.type === "group") text += "{" + named(item.children).join(" ") + "}";
    return text;
  });
}
function describe(label) {
  print(label + ": layers " + JSON.stringify(doc.layers));
  doc.spreads.concat(doc.masterSpreads).forEach(function (s) {
    print("  " + (s.isMaster ? s.name : "spread " + s.index) + ": " + named(s.items).join(" "));
  });
}
function step() { return "undo " + JSON.stringify(doc.undoName) + ", redo " + JSON.stringify(doc.redoName); }
load("shared/attempt.js");

var a = add("a", "rectangle", [10, 10, 60, 60], "Back");
var b = add("b", "oval", [20, 20, 70, 70], "Back");
var f = add("f", "rectangle", [30, 30, 80, 80], "Front");
var c = add("c", "rectangle", [40, 40, 90, 90], "Back");
var d = add("d", "circle", [50, 50, 100, 100], "Back");
describe("made");

// The stacking order: each arrangement moves items among the children on
// their own layer; f, on another layer, keeps its place in the list.
doc.arrangeItems([a], "front");
print(step());
describe("a to the front of Back");
doc.arrangeItems([a, b], "back");
describe("a and b to the back, keeping their order");
doc.arrangeItems([b], "forward");
describe("b one place forward");
doc.arrangeItems([d, c], "backward");
describe("c and d one place backward");
doc.undo();
print(step());
describe("backward undone");
doc.redo();
print(step());
describe("backward redone");
var before = step(), modified = doc.modified;
doc.arrangeItems([a], "back");
print("a already at the back: no step (" + (step() === before) + "), modified as before (" +
      (doc.modified === modified) + ")");

// Inside a group: members arrange among the group's children.
var g = doc.group([c, d]);
names[g.uid] = "g";
doc.arrangeItems([d], "back");
describe("grouped c and d, d to the back of the group");

// Moving to a layer: top-level items with everything inside them.
doc.moveItemsToLayer([g, b], "Middle");
print(step());
describe("g (with c and d) and b to Middle");
doc.undo();
describe("undone");
doc.redo();
describe("redone");
var m = doc.masterSpreads[0].addItem({type: "rectangle", bounds: [0, 0, 10, 10], layer: "Back"});
names[m.uid] = "m";
doc.moveItemsToLayer([m], "Front");
describe("a master spread's item to Front");

// The stacking order is the drawing order: a linkset of a (on Back) and f
// (on Front) strokes its outline as each member is drawn, bottom layer first.
app.select([a, f]);
app.createLinkset();
function drawn() { return doc.strokes(0).map(function (s) { return names[s.item.uid] + "@" + s.item.layer; }).join(" "); }
print("drawn: " + drawn());
doc.moveItemsToLayer([a], "Front");
print("a to Front, drawn: " + drawn());
doc.arrangeItems([a], "front");
print("a to the front of Front, drawn: " + drawn() + "; a still a member: " +
      doc.linksets[0].members.some(function (x) { return x.uid === a.uid; }));
doc.undo();
doc.undo();
print("both undone, drawn: " + drawn());

// New layers and new names; the items keep their layer under its new name.
doc.addLayer("Notes");
print(step());
doc.renameLayer("Middle", "Centre 🎯");
print(step());
describe("Notes added, Middle renamed");
print("b lies on " + JSON.stringify(b.layer) + ": " + (b.layer === "Centre 🎯"));
doc.moveItemsToLayer([a], "Notes");
describe("a to Notes");
doc.undo();
doc.undo();
doc.undo();
describe("three steps undone");
doc.redo();
doc.redo();
doc.redo();
describe("and redone");

// Reordering and deleting layers. A layer's items lie above those of the
// layers below it, so moving Front to the bottom draws f first.
app.select([f, b]);
app.createLinkset();
function drawnLinkset() { return doc.strokes(0).map(function (s) { return names[s.item.uid]; }).join(" "); }
print("drawn: " + drawnLinkset());
doc.moveLayer("Front", 0);
print(step() + ", layers " + JSON.stringify(doc.layers) + ", drawn: " + drawnLinkset());
var moved = step();
doc.moveLayer("Front", 0);
print("moved to its own place: the same step: " + (step() === moved));
doc.undo();
print("undone: layers " + JSON.stringify(doc.layers) + ", drawn: " + drawnLinkset());
// Drawn as a view hiding layers draws: their items and what is drawn for them left out.
function drawnHiding(hidden) {
  return doc.strokes(0, {hiddenLayers: hidden}).map(function (s) { return names[s.item.uid]; }).join(" ");
}
print("drawn hiding Front: " + drawnHiding(["Front"]) + "; hiding Back and Notes: " + drawnHiding(["Back", "Notes"]) +
      "; hiding none: " + drawnHiding([]));
doc.render(args[0] + "/hiding.svg", {hiddenLayers: ["Front"]});
doc.render(args[0] + "/showing.svg");  // layers.after.sh: the two pictures differ
// Deleting a layer deletes what lies on it first (the linkset loses f), in one step.
doc.deleteLayer("Front");
print(step());
describe("Front deleted with f and m");
print(doc.dump());
doc.undo();
describe("deleting Front undone");
print(doc.dump());
doc.redo();
doc.undo();
doc.undo();  // the linkset of f and b too
doc.addLayer("Empty");
doc.deleteLayer("Empty");
print("an empty layer deleted: " + step() + ", layers " + JSON.stringify(doc.layers));
doc.undo();
doc.undo();

// Refusals: each throws and leaves the document as it was.
var other = app.newDocument();
var stranger = other.spreads[0].addItem({type: "rectangle", bounds: [0, 0, 10, 10]});
app.activeDocument = doc;
var last = step();
attempt("arrange by an unknown word", function () { doc.arrangeItems([a], "up"); });
attempt("arrange with no word", function () { doc.arrangeItems([a]); });
attempt("arrange nothing", function () { doc.arrangeItems([], "front"); });
attempt("arrange an item twice", function () { doc.arrangeItems([a, a], "front"); });
attempt("arrange a spread", function () { doc.arrangeItems([spread], "front"); });
attempt("arrange an item of another document", function () { doc.arrangeItems([stranger], "front"); });
attempt("move to an unknown layer", function () { doc.moveItemsToLayer([a], "Nowhere"); });
attempt("move a group's member to a layer", function () { doc.moveItemsToLayer([c], "Back"); });
attempt("move an item of another document to a layer", function () { doc.moveItemsToLayer([stranger], "Back"); });
attempt("move to a layer given as a number", function () { doc.moveItemsToLayer([a], 0); });
attempt("rename an unknown layer", function () { doc.renameLayer("Nowhere", "Here"); });
attempt("rename to an empty name", function () { doc.renameLayer("Back", ""); });
attempt("rename to spaces", function () { doc.renameLayer("Back", "  \t"); });
attempt("rename to another layer's name", function () { doc.renameLayer("Back", "Front"); });
attempt("rename with no new name", function () { doc.renameLayer("Back"); });
attempt("add a layer with a name in use", function () { doc.addLayer("Notes"); });
attempt("add a layer with an empty name", function () { doc.addLayer(""); });
attempt("add a layer with a NUL in its name", function () { doc.addLayer("a\u0000b"); });
attempt("delete an unknown layer", function () { doc.deleteLayer("Nowhere"); });
attempt("delete the only layer", function () { other.deleteLayer("Layer 1"); });
attempt("move a layer past the top", function () { doc.moveLayer("Back", 4); });
attempt("move a layer to half a place", function () { doc.moveLayer("Back", 0.5); });
attempt("move an unknown layer", function () { doc.moveLayer("Nowhere", 0); });
attempt("draw hiding an unknown layer", function () { doc.strokes(0, {hiddenLayers: ["Nowhere"]}); });
attempt("draw hiding a layer given as a name alone", function () { doc.render(args[0] + "/x.png", {hiddenLayers: "Back"}); });
other.close();
attempt("arrange an item of a closed document", function () { doc.arrangeItems([stranger], "front"); });
print("after the refusals, the same step: " + (step() === last));
describe("after the refusals");
doc.renameLayer("Back", "Back");
print("renamed to its own name: the same step: " + (step() === last));

// Saved and opened again: the layers, their names, every item's layer and place.
var path = args[0] + "/layers.linksets";
doc.save(path);
doc.close();
doc = app.open(path);
spread = doc.spreads[0];
print("opened: modified " + doc.modified + ", " + step());
// UIDs are kept in the file: the names above still name the same items.
describe("opened again");
doc.arrangeItems([doc.spreads[0].items[0]], "front");
doc.renameLayer("Notes", "Notes 2");
doc.moveLayer("Notes 2", 0);
describe("edited after opening (Notes renamed and moved to the bottom)");
doc.save(path);
doc.close();
doc = app.open(path);
spread = doc.spreads[0];
print("opened the second time: layers " + JSON.stringify(doc.layers));

// The active layer: what the layout view draws new items on; items pasted from
// another document go there. It is the view's, not the document's: no undo
// step, not saved (an opened document starts on its first layer).
print("active layer after opening: " + JSON.stringify(doc.activeLayer));
doc.activeLayer = "Front";
print("active layer " + JSON.stringify(doc.activeLayer) + ", " + step() + ", modified " + doc.modified);
var source = app.newDocument();
source.copy([source.spreads[0].addItem({type: "oval", bounds: [0, 0, 20, 20]})]);
var pasted = doc.paste(0);
print("pasted from another document onto " + JSON.stringify(pasted[0].layer) + ", " + step());
doc.undo();
attempt("make an unknown layer active", function () { doc.activeLayer = "Nowhere"; });
attempt("make a layer active by number", function () { doc.activeLayer = 1; });
doc.renameLayer("Front", "Top");
print("the active layer renamed: " + JSON.stringify(doc.activeLayer));
doc.addLayer("Scratch");
doc.activeLayer = "Scratch";
doc.undo();
print("the active layer undone away: " + JSON.stringify(doc.activeLayer) + ", layers " + JSON.stringify(doc.layers));

// Past the nearest overlapping item, as the studio's Bring Forward and Send
// Backward do: one place when none overlaps.
var second = doc.spreads[1];
var p = second.addItem({type: "rectangle", bounds: [0, 0, 100, 100]});
var q = second.addItem({type: "rectangle", bounds: [300, 300, 400, 400]});
var r = second.addItem({type: "rectangle", bounds: [50, 50, 150, 150]});
names[p.uid] = "p";
names[q.uid] = "q";
names[r.uid] = "r";
function order() { return second.items.map(function (i) { return names[i.uid]; }).join(" "); }
print("p, q (apart) and r (over p): " + order());
doc.arrangeItems([p], "forwardPastOverlap");
print("p forward past the overlapping r: " + order() + ", " + step());
doc.arrangeItems([p], "backwardPastOverlap");
print("and back past it: " + order() + ", " + step());
doc.arrangeItems([q], "forwardPastOverlap");
print("q forward, overlapping nothing: one place: " + order());
attempt("arrange by a word of another case", function () { doc.arrangeItems([p], "Front"); });
