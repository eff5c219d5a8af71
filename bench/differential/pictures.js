// The pictures half of a differential run: draws every spread and master
// spread of some documents into PNG and SVG files, so that two builds'
// pictures can be compared byte for byte.
//
//   linksets-host run pictures.js OUT_FOLDER [DOCUMENT...]
//
// First a document made here: every kind of page item with every fill and
// stroke (the layer's look, none, three colours) on five layers, a group and
// a selection; drawn again after layers were moved, deleted and added (so
// that layers show the colours of the place they were made at). Then each
// document file named. Each spread is drawn as a PNG (half size) and as SVGs
// with outlines, without them, and without its bottom layer.
var out = args[0];
var pictures = 0;

function drawAll(doc, name) {
  var all = doc.spreads.concat(doc.masterSpreads);
  for (var i = 0; i < all.length; ++i) {
    var spread = all[i];
    var base = out + "/" + name + "-" + (spread.isMaster ? "master" : "spread") + spread.index;
    doc.render(base + ".png", {spread: spread, scale: 0.5});
    doc.render(base + ".svg", {spread: spread});
    doc.render(base + "-plain.svg", {spread: spread, outlines: false});
    pictures += 3;
    if (doc.layers.length > 1) {
      doc.render(base + "-hidden.svg", {spread: spread, hiddenLayers: [doc.layers[0]]});
      ++pictures;
    }
  }
}

var kinds = ["rectangle", "square", "oval", "circle", "line", "polygon", "path", "point", "graphicFrame",
             "emptyGraphicFrame", "placeholderFrame", "textFrame", "button"];
var paints = [null, "none", "#ff0000", "#00ff80", "#102030"];
var doc = app.newDocument({spreads: 2, layers: ["A", "B", "C", "D", "E"]});
for (var k = 0; k < kinds.length; ++k)
  for (var f = 0; f < paints.length; ++f)
    for (var s = 0; s < paints.length; ++s) {
      var x = 20 + k * 45, y = 20 + (f * paints.length + s) * 28;
      var made = {type: kinds[k], bounds: [x, y, x + 40, y + 24], layer: doc.layers[(k + f + s) % 5]};
      if (kinds[k] === "textFrame") made.text = "Some words " + f + s + " to wrap in the frame";
      if (kinds[k] === "polygon") made.sides = 3 + s;
      var item = doc.spreads[(f + s) % 2].addItem(made);
      if (item.type === "button") continue;  // buttons keep their look
      if (paints[f] !== null) doc.setFill([item], paints[f]);
      if (paints[s] !== null) doc.setStroke([item], paints[s]);
    }
var first = doc.spreads[0].items;
doc.group([first[0], first[1], first[2]]);
app.select([first[3], first[4], first[5]]);
drawAll(doc, "made");
doc.moveLayer("A", 3);
doc.deleteLayer("C");
doc.addLayer("F");
doc.spreads[1].addItem({type: "oval", bounds: [300, 300, 400, 380], layer: "F"});
doc.spreads[1].addItem({type: "textFrame", bounds: [300, 400, 400, 480], layer: "F", text: "on F"});
drawAll(doc, "layers");
for (var a = 1; a < args.length; ++a) drawAll(app.open(args[a]), "file" + a);
print("pictures", pictures);
