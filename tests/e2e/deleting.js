// Deleting a spread takes its page items out of their linksets in the
// same step: linksets recorded on a deleted spread follow
// their other items or are dissolved; undo brings everything back.
function names(list) { return list.map(function (l) { return l.name; }).join(", ") || "none"; }

// A linkset whose first item stays, one whose first item goes, a nested one
// left empty, and a linkset wholly on the deleted spread. The menus refuse
// items of several spreads; the layout selection suite (app.createLinkset)
// still makes such linksets, as documents of earlier versions may hold.
var d = app.newDocument({spreads: 3});
var s1 = d.spreads[0], s2 = d.spreads[1], s3 = d.spreads[2];
var a = s1.addItem({type: "rectangle", bounds: [10, 10, 100, 100]});
var b = s2.addItem({type: "rectangle", bounds: [10, 10, 100, 100]});
var c = s2.addItem({type: "oval", bounds: [120, 10, 200, 100]});
var e = s1.addItem({type: "oval", bounds: [120, 10, 200, 100]});
var f = s2.addItem({type: "circle", bounds: [220, 10, 300, 90]});
var g = s3.addItem({type: "square", bounds: [10, 10, 60, 60]});
app.select([a, b]); app.createLinkset();                            // Linkset 1 on spread 1
app.select([c]); app.invoke("Create New Linkset", "layout");        // Linkset 2, nested below
app.select([c, e]); app.createLinkset();                            // Linkset 3 = {Linkset 2, e} on spread 2
app.select([f, g]); app.createLinkset();                            // Linkset 4 on spread 2, g on spread 3
var before = d.dump();
app.select([]);
d.deleteSpreads([s2]);
print("undo:", d.undoName);
print(d.dump());
print("spread 1:", names(s1.linksets), "| spread 3:", names(s3.linksets));
d.undo();
print("undone exactly:", d.dump() === before);
d.redo();
d.save(args[0] + "/deleted-spread.linksets");
var again = app.open(args[0] + "/deleted-spread.linksets");
print("reopened unchanged:", again.dump() === d.dump(), "modified:", again.modified);
again.close();
d.close();

// Change spread finds the spread of any page item: buttons moved to another
// spread take their linkset with them.
var m = app.newDocument({spreads: 2});
var k1 = m.spreads[0].addItem({type: "button", bounds: [10, 10, 60, 40]}),
    k2 = m.spreads[0].addItem({type: "button", bounds: [70, 10, 120, 40]});
app.select([k1, k2]); app.invoke("Create New Linkset", "layout");
m.moveItems([k1, k2], m.spreads[1]);
print("buttons moved: spread 1", names(m.spreads[0].linksets), "| spread 2", names(m.spreads[1].linksets),
      "| recorded", m.linksets[0].spread.index);
