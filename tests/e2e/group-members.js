// A host group's member that is not itself in a linkset goes with its group:
// every way of linking or creating refuses it alone, before anything changes.
var doc = app.newDocument({spreads: 1}), s = doc.spreads[0];
var g1 = s.addItem({type: "rectangle", bounds: [10, 10, 60, 60]}),
    g2 = s.addItem({type: "rectangle", bounds: [70, 10, 120, 60]}),
    a1 = s.addItem({type: "oval", bounds: [130, 10, 180, 60]}),
    b1 = s.addItem({type: "oval", bounds: [190, 10, 240, 60]});
var grp = doc.group([g1, g2]);
app.select([grp, a1]); app.invoke("Create New Linkset", "layout");
app.select([b1]); app.invoke("Create New Linkset", "layout");
var L1 = doc.linksets[0], L2 = doc.linksets[1];
app.panel.show();
var before = doc.dump();
function tell(what, answer) {
  print(what + ":", answer, "| changed:", doc.dump() !== before, "|",
        app.alerts.log.map(function (x) { return x.text; }).join(" / "));
  app.alerts.clear();
}

app.select([g1]);
tell("create from the layout menu", app.invoke("Create New Linkset", "layout"));
app.select([g1]);
tell("the layout selection suite", app.createLinkset());
app.panel.selectNodes([L2]);
app.select([g1]);
tell("link to linkset", app.invoke("Link to Linkset", "layout"));
app.panel.expand(grp);
app.panel.selectNodes([g1]);
tell("tree node dropped on a linkset", app.panel.dragNodes(L2));
app.panel.selectNodes([L2]);
app.select([g1]);
tell("create button", app.panel.press("create"));
print(app.panel.text());
