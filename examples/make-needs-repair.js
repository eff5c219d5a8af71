// Writes examples/needs-repair.linksets: a document edited without the
// user-interface plug-in, so that nothing followed the edits and its linksets
// need the repair that opening a document runs. Run it with the model plug-in
// alone:
//
//   mkdir -p /tmp/model-only && ln -sf "$PWD/build/plugins/Linksets.so" /tmp/model-only/
//   build/app/linksets-host --plugins /tmp/model-only run examples/make-needs-repair.js [FILE]
var file = args.length > 0 ? args[0] : "examples/needs-repair.linksets";
var doc = app.newDocument({spreads: 3, layers: ["Artwork", "Text"]});
var s1 = doc.spreads[0], s2 = doc.spreads[1], s3 = doc.spreads[2];
function linkset(items) {
  app.select(items);
  app.createLinkset();
  return doc.linksets[doc.linksets.length - 1];
}
// "Linkset 1": one member deleted, two grouped into a host group.
var a = s1.addItem({type: "rectangle", bounds: [60, 60, 200, 160], layer: "Artwork"});
var b = s1.addItem({type: "oval", bounds: [220, 60, 360, 160], layer: "Artwork"});
var c = s1.addItem({type: "textFrame", bounds: [60, 180, 360, 220], layer: "Text", text: "Grouped behind its back"});
var d = s1.addItem({type: "textFrame", bounds: [60, 240, 360, 280], layer: "Text", text: "Soon gone"});
linkset([a, b, c, d]);
doc.deleteItems([d]);
doc.group([b, c]);
// "Linkset 2": most of it moved to spread 2, one item left behind.
var e = s1.addItem({type: "square", bounds: [700, 60, 800, 160], layer: "Artwork"});
var f = s1.addItem({type: "circle", bounds: [820, 60, 920, 160], layer: "Artwork"});
var g = s1.addItem({type: "textFrame", bounds: [700, 180, 920, 220], layer: "Text", text: "Left behind"});
linkset([e, f, g]);
doc.moveItems([e, f], s2);
// "Linkset 3": its spread deleted with all its items.
var h = s3.addItem({type: "line", bounds: [60, 60, 400, 60], layer: "Artwork"});
linkset([h]);
doc.deleteSpreads([s3]);
doc.save(file);
print(doc.dump());
