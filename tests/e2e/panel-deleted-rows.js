// Deleting a page item the panel shows only as a host group's member (the
// item is in no linkset itself): its row goes, and the tree selection does
// not keep it.
var doc = app.newDocument({spreads: 1}), s = doc.spreads[0];
var a = s.addItem({type: "rectangle", bounds: [10, 10, 60, 60]}),
    b = s.addItem({type: "rectangle", bounds: [70, 10, 120, 60]}),
    c = s.addItem({type: "oval", bounds: [130, 10, 180, 60]});
var g = doc.group([a, b]);
app.select([g, c]); app.invoke("Create New Linkset", "layout");
app.select([]);
app.panel.show();
app.panel.selectNodes([a]);
print(app.panel.text());
print("selected:", app.panel.selectedNodes.map(String).join(", "));
doc.deleteItems([a]);
print(app.panel.text());
print("after the delete, selected:", app.panel.selectedNodes.length, "| delete enabled:", app.panel.buttonEnabled("delete"));
doc.undo();
print(app.panel.text());
