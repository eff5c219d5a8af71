// Selecting a member brings its whole outermost linkset, and only what can be
// selected: members of host groups that are in other linksets, members on a
// spread that went, members that are no page items. Each ends with the
// selection settled.
function types(items) { return items.map(function (i) { return i.type + " " + i.uid; }).join(", "); }

// A member of a host group whose group is in another linkset.
var doc = app.newDocument({spreads: 1}), s = doc.spreads[0];
var g1 = s.addItem({type: "rectangle", bounds: [10, 10, 60, 60]}),
    g2 = s.addItem({type: "rectangle", bounds: [70, 10, 120, 60]});
var a1 = s.addItem({type: "oval", bounds: [130, 10, 180, 60]}),
    b1 = s.addItem({type: "circle", bounds: [190, 10, 240, 60]});
var grp = doc.group([g1, g2]);
app.select([grp, a1]); app.invoke("Create New Linkset", "layout");
app.select([g1, b1]);  app.invoke("Create New Linkset", "layout");
app.select([b1, a1]);
print("group member in a linkset:", types(app.selection));
app.select([g1]);
print("the member alone:", types(app.selection));
doc.close();

// A linkset whose items lie on two spreads (made through the layout selection
// suite: the menus refuse it), then one spread deleted.
var d = app.newDocument({spreads: 2});
var a = d.spreads[0].addItem({type: "rectangle", bounds: [10, 10, 100, 100]});
var b = d.spreads[1].addItem({type: "rectangle", bounds: [10, 10, 100, 100]});
app.select([a, b]); app.createLinkset();
app.select([a]);
d.deleteSpreads([d.spreads[1]]);
print("spread deleted:", types(app.selection));
app.select([]); app.select([a]);
print("selected again:", types(app.selection));
print(d.dump());
d.close();

// A stored document whose linkset lists the spreads and the document.
var hostile = app.open("../regression/wrong-kinds-as-members.linksets");
// The linkset's one page item is the spread's last.
var items = hostile.spreads[0].items;
app.select([items[items.length - 1]]);
print("wrong kinds as members:", types(app.selection));
