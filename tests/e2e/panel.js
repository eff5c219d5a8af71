// The Linksets panel through the script API: shown and hidden, the tree as
// the panel's node widgets show it, the buttons with their states, the tree
// selection, refresh after changes and after switching documents, the size.
var doc = app.newDocument({spreads: 2});
var s1 = doc.spreads[0], s2 = doc.spreads[1];
var rect = s1.addItem({type: "rectangle", bounds: [10, 10, 110, 60]});
var text = s1.addItem({type: "textFrame", bounds: [10, 100, 110, 160], text: "Hello, world"});
var line = s2.addItem({type: "line", bounds: [10, 10, 110, 10]});

print("visible before show:", app.panel.visible);
try { app.panel.tree(); } catch (e) { print(e.message); }
app.panel.show();
print("visible:", app.panel.visible, "| create", app.panel.buttonEnabled("create"), "delete", app.panel.buttonEnabled("delete"));

app.select([rect, text]);
print("press create:", app.panel.press("create"), "| linksets", doc.linksets.length);
var made = doc.linksets[0];
print(app.panel.text());  // the new linkset is revealed
app.panel.expand(made);
print("open:", app.panel.isOpen(s1), app.panel.isOpen(made));
print(app.panel.text());
print(JSON.stringify(app.panel.tree()));

app.panel.selectNodes([made]);
print("selected:", app.panel.selectedNodes.map(String).join(", "), "| create", app.panel.buttonEnabled("create"), "delete", app.panel.buttonEnabled("delete"));
app.select([line]);
print("press create with items of spread 2:", app.panel.press("create"), "| linksets", doc.linksets.length);
print("alert:", app.alerts.log.map(function (a) { return a.text; }).join(" / "));

app.panel.selectNodes([rect, s2]);
print("item and spread selected: create", app.panel.buttonEnabled("create"), "delete", app.panel.buttonEnabled("delete"));
print("press create while disabled:", app.panel.press("create"));
app.panel.selectNodes([made]);
print("press delete:", app.panel.press("delete"), "| linksets", doc.linksets.length, "| selected", app.panel.selectedNodes.length);
print(app.panel.text());

var other = app.newDocument({spreads: 3});
print("second document in front:");
print(app.panel.text());
app.activeDocument = doc;
print("first document again:");
print(app.panel.text());

print("resize 100 x 302:", JSON.stringify(app.panel.resize(100, 302)));
print("resize 240 x 5000:", JSON.stringify(app.panel.resize(240, 5000)));
try { app.panel.press("other"); } catch (e) { print(e.message); }
try { app.panel.expand(other.spreads[0]); } catch (e) { print(e.message); }
app.panel.hide();
print("visible after hide:", app.panel.visible);
try { app.panel.text(); } catch (e) { print(e.message); }
