// Drag and drop through the script API: tree nodes onto linkset and spread
// nodes and onto the panel's buttons, the layout selection onto tree nodes by
// the plug-in's drag and the host's own, refusals, the warning, undo steps.
var doc = app.newDocument({spreads: 2});
var s1 = doc.spreads[0], s2 = doc.spreads[1];
function item(spread, x) { return spread.addItem({type: "rectangle", bounds: [x, 10, x + 40, 50]}); }
function linkset(items) { app.select(items); app.createLinkset(); return doc.linksets[doc.linksets.length - 1]; }
function show() { print(app.panel.text()); }
var a = item(s1, 10), b = item(s1, 60), c = item(s1, 110), d = item(s1, 160), far = item(s2, 10);
var A = linkset([a, b]), C = linkset([c]), F = linkset([far]);
app.panel.show();
doc.spreads.forEach(function (s) { app.panel.expand(s); });
doc.linksets.forEach(function (l) { app.panel.expand(l); });

try { app.panel.dragNodes(C); } catch (e) { print(e.message); }
app.panel.selectNodes([a, b]);
print("a, b onto the linkset of spread 2:", app.panel.dragNodes(F));
print("a, b onto an item node:", app.panel.dragNodes(c));
print("a, b onto " + C.name + ":", app.panel.dragNodes(C), '| undo: "' + doc.undoName + '"');
show();

app.panel.selectNodes([C]);
print(C.name + " onto its own member spread node:", app.panel.dragNodes(s1));
app.panel.selectNodes([A]);
print(A.name + " onto " + C.name + ":", app.panel.dragNodes(C));
app.panel.expand(A);
app.alerts.clear();
app.panel.selectNodes([C]);
print(C.name + " onto its nested " + A.name + ":", app.panel.dragNodes(A), "|", app.alerts.log.map(function (x) { return x.text; }).join(" / "));
app.panel.selectNodes([A]);
print(A.name + " onto spread 1:", app.panel.dragNodes(s1), "| spread 1 lists", s1.linksets.map(String).join(", "));
show();
print("undo:", doc.undo(), "| spread 1 lists", s1.linksets.map(String).join(", "));

app.select([d]);
print("layout item onto spread 1:", app.dragSelection(s1));
print("layout item onto " + C.name + ":", app.dragSelection(C), "| parent", d.parent, "in", C.members.map(String).join(", "));
var e = item(s1, 210);
app.select([e]);
print("host's own drag onto " + C.name + ":", app.dragSelection(C, {source: "host"}), "| members", C.members.length);
print("layout drag onto the Ungroup/Unlink button:", app.dragSelection("delete"));
try { app.dragSelection(C, {source: "mouse"}); } catch (x) { print(x.message); }

app.panel.selectNodes([F]);
print("tree nodes onto the Create button:", app.panel.dragNodes("create"));
app.panel.selectNodes([F, e]);
var before = doc.linksets.length;
print("a linkset and a member onto the Ungroup/Unlink button:", app.panel.dragNodes("delete"),
      "| linksets", before, "->", doc.linksets.length, '| undo: "' + doc.undoName + '"');
doc.undo();
print("one undo brings back the member:", C.members.length, "| linksets", doc.linksets.length);
doc.undo();
print("the second the linkset:", doc.linksets.length);
// Selecting opens the path to each node, so the other calls find it shown;
// what the tree does not hold can't be selected.
app.panel.collapse(s1);
app.panel.selectNodes([C]);
print("selecting opened spread 1:", app.panel.isOpen(s1), "| onto its member node:", app.panel.dragNodes(d));
try { app.panel.selectNodes([item(s1, 260)]); } catch (x) { print(x.message); }
