// One long run of user gestures on a generated document, every result
// printed: alerts, the panel's rows, the outlines drawn, the stored linkset
// lists, and at the end the saved file. Run by bench/differential/run.sh with
// two builds of linksets-host; their transcripts and saved files must be the
// same byte for byte. The gestures come from a fixed seed (args[0], default 1).
// With "layers" after the saved file's path (run.sh --layers), each step also
// arranges items, moves them to a layer, adds, renames, moves or deletes a
// layer, or gives a spread another page count now and then, and every report shows the layers and each spread's
// items with their layers in stacking order; without it the run is the one
// builds before those calls make, seed for seed.
var seed = args.length > 0 ? parseInt(args[0], 10) : 1;
var out = args.length > 1 ? args[1] : "/tmp/linksets-differential.linksets";
var layerGestures = args.length > 2 && args[2] === "layers";
function random(n) {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return Math.floor((seed / 2147483648) * n);
}
function pick(list) { return list[random(list.length)]; }
function some(list, most) {
  var copy = list.slice(), chosen = [];
  var count = 1 + random(Math.min(most, copy.length));
  while (chosen.length < count && copy.length > 0) chosen.push(copy.splice(random(copy.length), 1)[0]);
  return chosen;
}
function tryIt(what, f) {
  try { var r = f(); print(what, r === undefined ? "" : JSON.stringify(r)); } catch (e) { print(what, "throws:", e.message); }
}
function items(spread) {
  var all = [];
  function walk(list) { list.forEach(function (i) { all.push(i); walk(i.children); }); }
  walk(spread.items);
  return all;
}
function uids(list) { return list.map(function (o) { return o.uid; }); }
function report(step) {
  print("-- step", step);
  app.alerts.log.forEach(function (a) { print("alert", a.kind, a.text, JSON.stringify(a.buttons), a.answer); });
  app.alerts.clear();
  print(app.panel.text());
  doc.spreads.forEach(function (s) { print("strokes", s.index, JSON.stringify(doc.strokes(s))); });
  if (layerGestures) {
    print("layers", JSON.stringify(doc.layers));
    doc.spreads.forEach(function (s) {
      print("stack", s.index, items(s).map(function (i) { return i.uid + "@" + i.layer; }).join(" "));
    });
  }
  print(doc.dump());
}

var doc = app.newDocument({spreads: 3, layers: ["Layer 1", "Layer 2"]});
app.panel.show();
for (var s = 0; s < 3; ++s)
  for (var i = 0; i < 14; ++i) {
    var x = 20 + 70 * (i % 7), y = 20 + 60 * Math.floor(i / 7) + 10 * random(3);
    doc.spreads[s].addItem({type: i % 3 === 0 ? "oval" : "rectangle", bounds: [x, y, x + 50, y + 30],
                            layer: "Layer " + (1 + random(2))});
  }

var answers = ["Yes", "No", "OK", "Cancel"];
var names = ["A", "B", "Linkset 1", "Linkset 3", "Header"];
// Layer names to rename to: taken ones and a blank one are refused.
var layerNames = ["Layer 1", "Layer 2", "Back", "Front", " "];
var arrangements = ["front", "forward", "backward", "back", "forwardPastOverlap", "backwardPastOverlap"];
for (var step = 1; step <= 400; ++step) {
  app.alerts.answer(pick(answers));
  var spread = pick(doc.spreads);
  var onSpread = items(spread);
  var gesture = random(16);
  if (onSpread.length === 0) gesture = 13;
  switch (gesture) {
    case 0: case 1: case 2:
      tryIt("select+create", function () { app.select(some(onSpread, 4)); return app.panel.press("create"); });
      break;
    case 3:
      tryIt("select", function () { app.select(some(onSpread, 3)); return uids(app.selection); });
      break;
    case 4:
      if (doc.linksets.length > 0)
        tryIt("tree delete", function () { app.panel.selectNodes(some(doc.linksets, 2)); return app.panel.press("delete"); });
      break;
    case 5:
      if (doc.linksets.length > 0)
        tryIt("rename", function () { return app.panel.rename(pick(doc.linksets), pick(names)); });
      break;
    case 6:
      if (doc.linksets.length > 1)
        tryIt("drag nodes", function () { app.panel.selectNodes([pick(doc.linksets)]); return app.panel.dragNodes(pick(doc.linksets)); });
      break;
    case 7:
      if (doc.linksets.length > 0)
        tryIt("drag selection", function () { app.select(some(onSpread, 2)); return app.dragSelection(pick(doc.linksets)); });
      break;
    case 8:
      tryIt("group", function () { return doc.group(some(spread.items, 3)).uid; });
      break;
    case 9:
      var groups = onSpread.filter(function (i) { return i.type === "group"; });
      if (groups.length > 0) tryIt("ungroup", function () { return uids(doc.ungroup(pick(groups))); });
      break;
    case 10:
      tryIt("delete", function () { doc.deleteItems(some(onSpread, 1)); });
      break;
    case 11:
      tryIt("move to spread", function () { doc.moveItems(some(spread.items, 2), pick(doc.spreads)); });
      break;
    case 12:
      tryIt("move by", function () { doc.moveItemsBy(some(spread.items, 2), random(200) - 100, random(100) - 50); });
      break;
    case 13:
      tryIt("undo", function () { return doc.undo(); });
      break;
    case 14:
      tryIt("redo", function () { return doc.redo(); });
      break;
    case 15:
      tryIt("double-click", function () {
        if (doc.linksets.length > 0) app.panel.selectNodes([pick(doc.linksets)]);
        app.panel.doubleClick();
        return uids(app.selection);
      });
      break;
  }
  // The layer gestures, when asked for: the items of the spread read again,
  // as the gesture above may have changed them.
  if (layerGestures) {
    var layerGesture = random(16);
    if (layerGesture < 2)
      tryIt("arrange", function () { doc.arrangeItems(some(items(spread), 3), pick(arrangements)); });
    else if (layerGesture < 4)
      tryIt("move to layer", function () { doc.moveItemsToLayer(some(spread.items, 2), pick(doc.layers)); });
    else if (layerGesture === 4)
      tryIt("rename layer", function () { doc.renameLayer(pick(doc.layers), pick(layerNames)); });
    else if (layerGesture === 5)
      tryIt("move layer", function () { doc.moveLayer(pick(doc.layers), random(doc.layers.length)); });
    else if (layerGesture === 6)
      tryIt("add layer", function () { doc.addLayer(pick(layerNames)); });
    else if (layerGesture === 7 && doc.layers.length > 3)  // rarely: it takes the layer's items with it
      tryIt("delete layer", function () { doc.deleteLayer(pick(doc.layers)); });
    else if (layerGesture === 8)
      tryIt("page count", function () { doc.setPageCount(spread, 1 + random(4)); return spread.pages; });
  }
  // The panel's own gestures now and then: a node opened or closed, every
  // node opened, the panel hidden and shown again (it keeps the open nodes
  // and the selection).
  var view = random(12);
  var nodes = doc.spreads.concat(doc.linksets);
  if (view === 0)
    tryIt("expand", function () { app.panel.expand(pick(nodes)); return app.panel.text(); });
  else if (view === 1)
    tryIt("collapse", function () { app.panel.collapse(pick(nodes)); return app.panel.text(); });
  else if (view === 2)
    tryIt("expand all", function () { nodes.forEach(function (n) { app.panel.expand(n); }); return app.panel.text(); });
  else if (view === 3)
    tryIt("hide and show", function () {
      app.panel.hide();
      app.panel.show();
      return [app.panel.text(), uids(app.panel.selectedNodes)];
    });
  // Now and then the linksets dissolve: the layout menu's Ungroup on a
  // selection, or every linkset at once from the panel menu.
  var dissolve = random(40);
  if (dissolve === 0)
    tryIt("menu ungroup", function () { app.select(some(onSpread, 6)); return app.invoke("Ungroup", "layout"); });
  else if (dissolve === 1)
    tryIt("ungroup all", function () { return app.invoke("Ungroup All Linksets", "panel"); });
  if (step % 10 === 0) report(step);
  if (step % 100 === 0) {
    doc.save(out);
    doc.close();
    doc = app.open(out);
    print("reopened", doc.modified);
  }
}
var undone = 0;
while (doc.undo()) ++undone;
print("undone", undone);
report("undone");
while (undone-- > 0) doc.redo();
report("redone");
doc.save(out);
