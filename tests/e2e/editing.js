// The host's editing commands from scripts: grouping, ungrouping, deleting and
// moving page items, deleting spreads. Refused calls throw and change nothing;
// each command is one undo step that undo and redo take back exactly.
var doc = app.newDocument({spreads: 3, masterSpreads: 2, layers: ["Back", "Front"]});

function describe(label) {
  var lines = [label];
  doc.spreads.concat(doc.masterSpreads).forEach(function (s) {
    var line = (s.isMaster ? "  master " + s.name : "  spread " + s.index) + ":";
    function items(list) {
      return list.map(function (item) {
        var text = item.type + "[" + item.bounds.map(Math.round).join(",") + "]";
        if (item.type === "group") text += "{" + items(item.children).join(" ") + "}";
        return text;
      });
    }
    lines.push(line + " " + items(s.items).join(" "));
  });
  print(lines.join("\n"));
}

load("shared/attempt.js");

var first = doc.spreads[0];
var a = first.addItem({type: "rectangle", bounds: [10, 10, 110, 110]});
var b = first.addItem({type: "oval", bounds: [200, 10, 300, 110], layer: "Front"});
var c = first.addItem({type: "rectangle", bounds: [700, 40, 800, 140]});
var d = doc.spreads[1].addItem({type: "circle", bounds: [50, 50, 150, 150]});
describe("made");

var group = doc.group([b, a]);
print("group:", group.type, "layer", group.layer, "members", group.children.length, "undo", JSON.stringify(doc.undoName));
describe("grouped");
attempt("group of one item", function () { doc.group([c]); });
attempt("group of a member and an item outside its group", function () { doc.group([a, c]); });
attempt("move a group member to another spread", function () { doc.moveItems([a], doc.spreads[2]); });
attempt("ungroup a plain item", function () { doc.ungroup(c); });
attempt("group naming an item twice", function () { doc.group([c, c]); });
attempt("delete nothing", function () { doc.deleteItems([]); });
attempt("delete a spread as a page item", function () { doc.deleteItems([doc.spreads[0]]); });
attempt("move by an offset that is no number", function () { doc.moveItemsBy([c], NaN, 0); });
var other = app.newDocument();
var stranger = other.spreads[0].addItem({type: "rectangle", bounds: [0, 0, 10, 10]});
attempt("delete an item of another document", function () { doc.deleteItems([stranger]); });
other.close();
attempt("delete an item of a closed document", function () { doc.deleteItems([stranger]); });
describe("after the refusals");

var released = doc.ungroup(group);
print("ungroup released", released.length, "items; the group is gone:", released[0].parent === null);
doc.undo();
describe("ungroup undone");
doc.redo();

doc.moveItems([c], doc.spreads[2]);
describe("moved to spread 2 (same place on its page)");
doc.moveItemsBy([d], 1296, 0);
describe("moved by 1296 points: the circle lands on spread 2");
doc.moveItemsBy([a], 0, 50);
doc.deleteItems([b]);
describe("a moved down, b deleted");

attempt("delete every spread", function () { doc.deleteSpreads(doc.spreads); });
doc.deleteSpreads([doc.spreads[1], doc.masterSpreads[0]]);
print("undo", JSON.stringify(doc.undoName));
describe("spread 1 and the first master deleted, the rest closed up");
doc.undo();
describe("deleting spreads undone");

var copy = doc.duplicateSpread(doc.spreads[2]);
print("duplicate:", copy.index, "undo", JSON.stringify(doc.undoName));
doc.moveSpread(copy, 0);
describe("spread 2 duplicated, the copy moved to the front");
attempt("move a spread past the end", function () { doc.moveSpread(copy, 9); });
doc.undo();
doc.undo();

var steps = 0;
while (doc.undo()) steps++;
print("undone", steps, "steps");
describe("all undone");

// The document observer of the user-interface plug-in follows these commands:
// grouping members of two linksets asks first, and "No" refuses the grouping.
var p = doc.spreads[0].addItem({type: "rectangle", bounds: [10, 10, 110, 110]});
var q = doc.spreads[0].addItem({type: "rectangle", bounds: [200, 10, 300, 110]});
app.select([p]);
app.createLinkset();
app.select([q]);
app.createLinkset();
app.alerts.clear();
app.alerts.answer("No");
attempt("group members of two linksets, answered No", function () { doc.group([p, q]); });
print(JSON.stringify(app.alerts.log));
describe("the grouping was refused");
print(doc.dump());
