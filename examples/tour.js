// A tour of linksets: a document with spreads and page items on two layers,
// linksets and nested linksets made from layout selections, undo and redo,
// saving and opening again, the stored linkset data, and a picture; then
// host edits, repair, dragging, and copies that keep their linksets.
//
//   linksets-host run examples/tour.js [OUTPUT_FOLDER]     (default: the current folder)
var out = args.length > 0 ? args[0] : ".";
// The sample documents lie beside the tour, wherever it is installed.
var examples = scriptPath.replace(/[^\/]*$/, "");

function describe(item) {
  var words = item.type === "textFrame" ? item.text.split(" ") : [];
  var text = words.length === 0 ? "" : ' "' + words.slice(0, 4).join(" ") + (words.length > 4 ? '..."' : '"');
  return item.type + text + " on " + item.layer;
}
function show(linkset, indent) {
  print(indent + '"' + linkset.name + '" (' + linkset.members.length + " members)");
  linkset.members.forEach(function (m) {
    if (m.members) show(m, indent + "  ");
    else print(indent + "  " + describe(m));
  });
}
function section(title) {
  print("");
  print("== " + title);
}

section("A document with three spreads and two layers");
var doc = app.newDocument({spreads: 3, layers: ["Artwork", "Text"]});
var first = doc.spreads[0];
// The left page: a story with its picture and caption.
var headline = first.addItem({type: "textFrame", bounds: [54, 54, 558, 126], layer: "Text",
                              text: "Linksets keep things together"});
var photo = first.addItem({type: "graphicFrame", bounds: [54, 144, 558, 450], layer: "Artwork"});
var caption = first.addItem({type: "textFrame", bounds: [54, 460, 558, 520], layer: "Text",
                             text: "The picture and its caption move as one, yet stay on their own layers."});
var body = first.addItem({type: "textFrame", bounds: [54, 540, 558, 738], layer: "Text",
                          text: "A linkset is a named group of page items of one spread that belong together " +
                                "without becoming a group: each member keeps its layer and its place in the " +
                                "page-item hierarchy. Selecting one member selects the whole linkset.\n" +
                                "Linksets nest: a linkset may hold page items and other linksets."});
// The right page: a badge of shapes, and a placeholder.
var disc = first.addItem({type: "circle", bounds: [700, 80, 880, 260], layer: "Artwork"});
var star = first.addItem({type: "polygon", bounds: [745, 125, 835, 215], sides: 5, layer: "Text"});
var label = first.addItem({type: "textFrame", bounds: [690, 270, 890, 300], layer: "Text", text: "New this season"});
var rule = first.addItem({type: "line", bounds: [666, 330, 1170, 330], layer: "Artwork"});
var slot = first.addItem({type: "placeholderFrame", bounds: [666, 360, 1170, 600], layer: "Artwork"});
var button = first.addItem({type: "button", bounds: [1030, 690, 1170, 730], layer: "Text"});
var second = doc.spreads[1];
var chart = second.addItem({type: "rectangle", bounds: [72, 72, 300, 240], layer: "Artwork"});
var note = second.addItem({type: "textFrame", bounds: [72, 250, 300, 320], layer: "Text", text: "Figure 2"});
doc.spreads.forEach(function (s) {
  print("spread " + (s.index + 1) + ": " + s.pages + " pages, " + s.items.length + " page items");
});
print("page items of spread 1:");
first.items.forEach(function (item) {
  var bounds = item.bounds.map(function (v) { return Math.round(v); });
  print("  " + describe(item) + " at [" + bounds.join(", ") + "]");
});

section("Linksets from the layout selection");
function makeLinkset(items, what) {
  app.select(items);
  var code = app.createLinkset();
  var made = doc.linksets[doc.linksets.length - 1];
  print("selected " + what + ": createLinkset() answers " + code + (code === 0 ? ', made "' + made.name + '"' : ""));
}
makeLinkset([photo, caption], "the picture and its caption");
makeLinkset([headline, body], "the headline and the story");
makeLinkset([disc, star, label], "the badge's circle, star and label");
// A member stands for its linkset: selecting the picture and the story
// nests the two story linksets in a new one.
makeLinkset([photo, body], "a member of each story linkset");
makeLinkset([chart, note], "the chart and its note on spread 2");
print("top-level linksets of spread 1: " + first.linksets.map(function (l) { return '"' + l.name + '"'; }).join(", "));
first.linksets.forEach(function (l) { show(l, "  "); });

section("Undo and redo");
print('undo "' + doc.undoName + '": ' + doc.undo() + "; linksets now " + doc.linksets.length);
print('redo "' + doc.redoName + '": ' + doc.redo() + "; linksets now " + doc.linksets.length);

section("Saving and opening again");
var path = out + "/tour.linksets";
var dumpBefore = doc.dump();
doc.save(path);
print("saved " + path + "; modified: " + doc.modified);
var reopened = app.open(path);
print("opened it again: " + reopened.linksets.length + " linksets, the same data as saved: " +
      (reopened.dump() === dumpBefore));

section("The stored linkset data");
print(reopened.dump());

section("A picture");
var picture = out + "/tour-spread1.png";
reopened.render(picture, {spread: 0, scale: 1});
var outlines = reopened.strokes(0).length;
print("wrote " + picture + " (" + outlines + " outline strokes from draw-event handlers)");

// ---- The Linksets panel (user-interface plug-in) ----
section("The Linksets panel");
app.activeDocument = reopened;
app.panel.show();
var third = reopened.spreads[2];
var banner = third.addItem({type: "textFrame", bounds: [54, 54, 558, 126], layer: "Text", text: "Coming soon!"});
var frame = third.addItem({type: "rectangle", bounds: [54, 140, 558, 300], layer: "Artwork"});
app.select([banner, frame]);
app.panel.selectNodes([third]);
print('"Create New Linkset" button enabled: ' + app.panel.buttonEnabled("create") +
      "; pressed: " + app.panel.press("create"));
reopened.spreads.forEach(function (spread) { app.panel.expand(spread); });
reopened.linksets.forEach(function (linkset) { app.panel.expand(linkset); });
print("the panel's tree, as its rows show it:");
print(app.panel.text());

// ---- Menus, the tree's gestures and renaming (user-interface plug-in) ----
section("Menus, double-click and renaming in the tree");
function entries(menu) {
  return menu.map(function (e) { return e.text + (e.enabled ? "" : " (disabled)"); }).join(" | ");
}
function names(list) { return list.map(function (x) { return x.name || x.type; }).join(", "); }
var coming = reopened.linksets[reopened.linksets.length - 1];
var sticker = third.addItem({type: "circle", bounds: [400, 320, 520, 440], layer: "Artwork"});
app.select([sticker]);
app.panel.selectNodes([coming]);
print("layout context menu: " + entries(app.menu("RtMouseLayout")));
print('"Link to Linkset" links the selected circle into "' + coming.name + '": ' +
      app.invoke("Link to Linkset", "layout") + " -> " + names(coming.members));
app.panel.selectNodes([sticker]);
print('"Unlink Objects" from the panel menu takes the circle out again: ' + app.invoke("Unlink Objects", "panel") +
      " -> " + names(coming.members));
app.select([]);
app.panel.selectNodes([coming]);
app.panel.doubleClick();
print('double-clicking "' + coming.name + '" in the tree selects on the layout: ' + names(app.selection));
var other = reopened.linksets[0];
app.alerts.clear();
app.panel.rename(coming, other.name);
print('renaming "' + coming.name + '" to "' + other.name + '" is refused: ' +
      app.alerts.log.map(function (a) { return a.text; }).join(" / "));
app.panel.rename(coming, "Coming soon");
print('renamed to "' + coming.name + '" (undo: "' + reopened.undoName + '")');
app.select([banner]);
print('"Ungroup" with the whole of "' + coming.name + '" selected (clicking a member selects it all): ' +
      app.invoke("Ungroup", "layout") + "; linksets left: " + names(reopened.linksets));
print('"Ungroup All Linksets" from the panel menu: ' + app.invoke("Ungroup All Linksets", "panel") +
      "; linksets left: " + reopened.linksets.length + "; now " + entries(app.menu("LinksetsPanel")));
reopened.undo();
print('undo brings them back: ' + names(reopened.linksets));

// ---- Host edits that linksets follow (user-interface plug-in) ----
section("Host edits that linksets follow");
var edits = app.newDocument({spreads: 3, layers: ["Artwork", "Text"]});
var e1 = edits.spreads[0], e2 = edits.spreads[1], e3 = edits.spreads[2];
function linksetOf(items) {
  app.select(items);
  app.createLinkset();
  return edits.linksets[edits.linksets.length - 1];
}
function members(linkset) {
  return linkset.members.map(function (m) { return m.members ? '"' + m.name + '"' : m.type; }).join(", ");
}
var title = e1.addItem({type: "textFrame", bounds: [54, 54, 558, 100], layer: "Text", text: "Grouped or not"});
var art = e1.addItem({type: "graphicFrame", bounds: [54, 110, 558, 400], layer: "Artwork"});
var credit = e1.addItem({type: "textFrame", bounds: [54, 410, 558, 440], layer: "Text", text: "Photo credit"});
var story = linksetOf([title, art, credit]);
print('"' + story.name + '": ' + members(story));
var group = edits.group([art, credit]);
print('grouping the picture and its credit with the host\'s Group: "' + story.name + '" now holds ' + members(story));

var left = e1.addItem({type: "rectangle", bounds: [680, 60, 840, 180], layer: "Artwork"});
var right = e1.addItem({type: "oval", bounds: [860, 60, 1000, 180], layer: "Artwork"});
var pair = linksetOf([left, right]);
app.alerts.clear();
edits.moveItems([right], e2);
print('moving one member of "' + pair.name + '" to spread 2 splits it; the user is told:');
app.alerts.log.forEach(function (alert) { print("  [" + alert.kind + "] " + alert.text); });
edits.linksets.forEach(function (l) { print('  "' + l.name + '" on spread ' + (l.spread.index + 1) + ": " + members(l)); });

var doomed = linksetOf([e3.addItem({type: "circle", bounds: [60, 60, 200, 200], layer: "Artwork"})]);
var doomedName = doomed.name, before = edits.linksets.length;
edits.deleteSpreads([e3]);
print('deleting spread 3 dissolves "' + doomedName + '": linksets ' + before + " -> " + edits.linksets.length);

app.select([title]);
print("selecting the title alone selects its whole linkset: " +
      app.selection.map(function (item) { return item.type; }).join(", "));
var editsPicture = out + "/tour-edits.png";
edits.render(editsPicture, {spread: 0, scale: 1});
print("wrote " + editsPicture + " (" + edits.strokes(0).length + " outline strokes)");

section("Opening a document whose linksets need repair");
// Saved by examples/make-needs-repair.js without the user-interface plug-in,
// so nothing followed its edits: a deleted member, two members grouped, part
// of a linkset moved to another spread, a linkset whose spread was deleted.
var repaired = app.open(examples + "needs-repair.linksets");
print("opened and repaired (modified: " + repaired.modified + ', undo: "' + repaired.undoName + '"):');
print(repaired.dump());

// ---- Rearranging by dragging (user-interface plug-in) ----
section("Rearranging by dragging");
var board = app.newDocument({spreads: 1});
var b1 = board.spreads[0];
function boardLinkset(items) {
  app.select(items);
  app.createLinkset();
  return board.linksets[board.linksets.length - 1];
}
var heading = b1.addItem({type: "textFrame", bounds: [54, 54, 300, 90], text: "Summer"});
var photo = b1.addItem({type: "graphicFrame", bounds: [54, 100, 300, 300]});
var caption = b1.addItem({type: "textFrame", bounds: [54, 310, 300, 340], text: "At the lake"});
var teaser = boardLinkset([heading, photo]);
var extras = boardLinkset([caption]);
app.panel.show();
app.panel.expand(teaser);
app.panel.expand(extras);
app.panel.selectNodes([caption]);
print('dragging the caption onto "' + teaser.name + '": ' + app.panel.dragNodes(teaser) + ' (undo: "' +
      board.undoName + '")');
app.panel.selectNodes([extras]);
print('dragging "' + extras.name + '" into "' + teaser.name + '": ' + app.panel.dragNodes(teaser));
app.panel.expand(teaser);
app.alerts.clear();
app.panel.selectNodes([teaser]);
print('dragging "' + teaser.name + '" into its own "' + extras.name + '": ' + app.panel.dragNodes(extras) +
      " - " + app.alerts.log.map(function (a) { return a.text; }).join(" / "));
app.panel.selectNodes([extras]);
print('dragging "' + extras.name + '" out onto the spread: ' + app.panel.dragNodes(b1));
var badge = b1.addItem({type: "circle", bounds: [310, 54, 360, 104]});
app.select([badge]);
print('dragging a new badge from the layout onto "' + teaser.name + '": ' + app.dragSelection(teaser));
print(app.panel.text());
app.panel.selectNodes([extras]);
print('dropping "' + extras.name + '" on the Ungroup/Unlink button: ' + app.panel.dragNodes("delete") +
      "; linksets left: " + board.linksets.map(function (l) { return l.name; }).join(", "));

// ---- Making and copying (user-interface plug-in) ----
section("Making, shaping and copying");
var items = teaser.members.filter(function (m) { return !m.members; });
var copies = board.duplicateItems(items, 360, 0);
var copied = board.linksets[board.linksets.length - 1];
print('duplicating the items of "' + teaser.name + '" copies the linkset: "' + copied.name + '" (undo: "' +
      board.undoName + '")');
var copiedHeading = copies.filter(function (c) { return c.type === "textFrame"; })[0];
board.setText(copiedHeading, "Winter");
board.resizeItems([copiedHeading], [414, 54, 760, 110]);
print("the copy's heading edited and resized: " + copiedHeading.text + " " + JSON.stringify(copiedHeading.bounds));
board.copy(items);
var poster = app.newDocument({spreads: 1});
var pasted = poster.paste(0);
print("pasted into a new document: " + pasted.length + ' items in "' + poster.linksets[0].name + '"');
print(app.panel.text());

// ---- Layers and the stacking order ----
section("Layers and the stacking order");
poster.renameLayer("Layer 1", "Pictures");
poster.addLayer("Texts");
var posterTexts = pasted.filter(function (p) { return p.type === "textFrame"; });
poster.moveItemsToLayer(posterTexts, "Texts");
print("layers, bottom first: " + poster.layers.join(", ") + "; the texts moved onto " + posterTexts[0].layer +
      ' (undo: "' + poster.undoName + '"), still members of "' + poster.linksets[0].name + '": ' +
      poster.linksets[0].members.length + " members");
var posterBadge = pasted.filter(function (p) { return p.type === "circle"; })[0];
poster.arrangeItems([posterBadge], "back");
print('the badge sent to the back of its layer (undo: "' + poster.undoName + '"): ' +
      poster.spreads[0].items.map(function (i) { return i.type + "@" + i.layer; }).join(", "));
