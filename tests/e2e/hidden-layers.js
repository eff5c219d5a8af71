// Hidden and locked layers from scripts: the layers the document's layout
// view hides and locks, as the studio's eyes and padlocks do. They belong to
// the view: no undo step, the document is not modified, nothing is saved.
// The view's selection leaves out the items of such layers (a linkset's
// members there too), and lets selected ones go when their layer is hidden
// or locked.
var doc = app.newDocument({layers: ["Back", "Front"]});
var spread = doc.spreads[0];
var names = {};
function add(name, layer, x) {
  var item = spread.addItem({type: "rectangle", bounds: [x, 10, x + 50, 60], layer: layer});
  names[item.uid] = name;
  return item;
}
var a = add("a", "Back", 10), b = add("b", "Front", 100), c = add("c", "Back", 200);
app.select([a, b]);
app.createLinkset();
function selected() { return app.selection.map(function (i) { return names[i.uid]; }).join(" ") || "nothing"; }
function state(label) {
  print(label + ": hidden " + JSON.stringify(doc.hiddenLayers) + ", locked " + JSON.stringify(doc.lockedLayers) +
        ", selected " + selected());
}
load("shared/attempt.js");

app.select([a, c]);
state("made, a and c selected (a brings its linkset's b)");
var undoName = doc.undoName, modified = doc.modified;
doc.hiddenLayers = ["Back"];
state("Back hidden: its selected items go");
print("no undo step (" + (doc.undoName === undoName) + "), modified as before (" + (doc.modified === modified) + ")");
app.select([a, b, c]);
state("a, b and c selected with Back hidden");
doc.hiddenLayers = [];
doc.lockedLayers = ["Front"];
app.select([a, c]);
state("Front locked, a and c selected: the linkset's b is out of reach");
doc.lockedLayers = ["Back", "Front"];
state("both locked");
app.select([a]);
state("a selected with both locked");
doc.lockedLayers = [];
doc.hiddenLayers = ["Front", "Back"];
state("both hidden, listed in any order");
doc.hiddenLayers = [];
app.select([b]);
state("all shown, b selected");

attempt("hide a layer that does not exist", function () { doc.hiddenLayers = ["Nowhere"]; });
attempt("lock by a name, not a list", function () { doc.lockedLayers = "Back"; });
state("after the refusals");

// Not saved: the file opens with every layer shown and unlocked.
doc.hiddenLayers = ["Back"];
doc.lockedLayers = ["Front"];
var path = args[0] + "/hidden-layers.linksets";
doc.save(path);
doc.close();
doc = app.open(path);
print("opened again: hidden " + JSON.stringify(doc.hiddenLayers) + ", locked " + JSON.stringify(doc.lockedLayers));
