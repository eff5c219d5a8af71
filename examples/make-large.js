// Writes a document of real size for trying the studio at scale:
//
//   build/app/linksets-host run examples/make-large.js COUNT OUT.linksets
//
// COUNT page items (default 10000) on spreads of 1,000 items each (the last
// one takes the rest), in a grid over both pages: every third a text frame on
// the layer "Text", the others rectangles and ovals on "Artwork". On each
// spread, the first half of its items form linksets of ten, and those nest in
// parents of two, three levels up, as the benchmarks' generated documents do.
// Everything is made through the host's commands and the layout selection, as
// a user would, and the document is saved to OUT (default large.linksets).
var count = args.length > 0 ? parseInt(args[0], 10) : 10000;
var out = args.length > 1 ? args[1] : "large.linksets";
if (!(count > 0)) throw new Error("COUNT must be a positive number, not \"" + args[0] + "\"");

var kPerSpread = 1000;
var kColumns = 40;            // 40 by 25 items fill both pages of a spread
var kPitchX = 30, kPitchY = 31, kWidth = 24, kHeight = 18;
var kPerLinkset = 10;
var kParentLevels = 3;        // parents of two above the linksets of ten

var spreadCount = Math.ceil(count / kPerSpread);
var started = Date.now();
var doc = app.newDocument({spreads: spreadCount, layers: ["Artwork", "Text"]});
var spreads = doc.spreads;
var kinds = ["textFrame", "rectangle", "oval"];
var texts = 0, linksets = 0, parents = 0;

function link(items) {
  app.select(items);
  if (app.createLinkset() !== 0) throw new Error("no linkset made of " + items.length + " items");
  linksets++;
}

for (var s = 0; s < spreadCount; ++s) {
  var spread = spreads[s];
  var n = Math.min(kPerSpread, count - s * kPerSpread);
  var items = [];
  for (var i = 0; i < n; ++i) {
    var x = (i % kColumns) * kPitchX + 6, y = Math.floor(i / kColumns) * kPitchY + 8;
    var kind = kinds[i % 3];
    var item = {type: kind, bounds: [x, y, x + kWidth, y + kHeight], layer: kind === "textFrame" ? "Text" : "Artwork"};
    if (kind === "textFrame") {
      item.text = "Item " + (s * kPerSpread + i + 1);
      texts++;
    }
    items.push(spread.addItem(item));
  }
  // Each linkset is named by one of its items: selecting a member selects
  // its whole outermost linkset, so one item of each of two linksets nests
  // them.
  var level = [];
  for (var first = 0; first + kPerLinkset <= n / 2; first += kPerLinkset) {
    link(items.slice(first, first + kPerLinkset));
    level.push(items[first]);
  }
  for (var l = 0; l < kParentLevels; ++l) {
    var next = [];
    for (var j = 0; j + 2 <= level.length; j += 2) {
      link([level[j], level[j + 1]]);
      parents++;
      next.push(level[j]);
    }
    level = next;
  }
}
app.select([]);
doc.save(out);
function counted(n, one, many) { return n + " " + (n === 1 ? one : many); }
print("made " + counted(count, "page item", "page items") + " (" + counted(texts, "text frame", "text frames") +
      ") on " + counted(spreadCount, "spread", "spreads") + ", " + counted(linksets, "linkset", "linksets") +
      " (" + (linksets - parents) + " of ten items, " + parents + " parents up to " + kParentLevels +
      " levels above them), saved to " + out + " in " + ((Date.now() - started) / 1000).toFixed(1) + " s");
