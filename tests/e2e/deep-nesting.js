// Three hundred linksets, each nested in the next (deeper than the panel
// once showed; the plug-in tests go deeper): the panel shows every level
// (no row is dropped below any depth), selecting the deepest node opens the
// path to it, the whole tree reads to the bottom, and the rows come back
// after a switch of the front document and after saving and opening again.
var doc = app.newDocument({spreads: 1}), s = doc.spreads[0];
var item = s.addItem({type: "rectangle", bounds: [120, 10, 200, 100]});
app.panel.hide();  // not read again for every linkset made
for (var i = 0; i < 300; ++i) { app.select([item]); app.createLinkset(); }
app.select([]);
app.panel.show();
// The linkset that holds the item itself.
function innermost(d) {
  return d.linksets.filter(function (l) { return l.members.some(function (m) { return m.uid === item.uid; }); })[0];
}
var inner = innermost(doc);

function rows(what) {
  var lines = app.panel.text().split("\n");
  lines.pop();
  var last = lines[lines.length - 1], deepest = lines[lines.length - 2];
  // Two spaces a level, then "- ", "+ " or (a leaf) two spaces, then the label.
  var row = function (line) {
    var m = /^( *)(- |\+ )?(.*)$/.exec(line);
    return "level " + (m[1].length - (m[2] ? 0 : 2)) / 2 + " " + m[3];
  };
  print(what + ":", lines.length, "rows | the last two:", row(deepest), "|", row(last));
}

print("linksets:", doc.linksets.length, "| innermost:", inner.name, "| outermost:", doc.linksets[299].name);
app.panel.expand(inner);
rows("expanded to the innermost");
app.panel.collapse(doc.linksets[299]);
rows("outermost collapsed");
app.panel.selectNodes([item]);
rows("the item selected");
print("selected:", app.panel.selectedNodes.map(String).join(", "));

var depth = 0;
for (var level = app.panel.tree(); level.length; level = level[level.length - 1].children) ++depth;
print("levels in the tree:", depth);

app.panel.rename(inner, "Deepest");
print("renamed:", inner.name, "| undo:", doc.undoName);

var other = app.newDocument({spreads: 1});
print("other document:", app.panel.text().split("\n").length - 1, "rows");
app.activeDocument = doc;
rows("back");
other.close();

doc.save(args[0] + "/deep.linksets");
doc.close();
var again = app.open(args[0] + "/deep.linksets");
app.panel.expand(innermost(again));
rows("opened again");
