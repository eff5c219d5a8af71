// Menus, actions and the tree's gestures through the script API: the three
// menus with their orders and states, the Window-menu entry, each action from
// where a user chooses it, the right click and double-click in the tree, and
// inline renames (one accepted and undone, one refused).
function show(menu) {
  return menu.map(function (e) { return e.text + (e.enabled ? "" : " (off)") + (e.checked ? " [x]" : ""); }).join(" | ");
}
var doc = app.newDocument({spreads: 2});
var s1 = doc.spreads[0], s2 = doc.spreads[1];
var a = s1.addItem({type: "rectangle", bounds: [10, 10, 60, 60]});
var b = s1.addItem({type: "oval", bounds: [70, 10, 120, 60]});
var c = s1.addItem({type: "square", bounds: [130, 10, 180, 60]});
var far = s2.addItem({type: "circle", bounds: [10, 10, 60, 60]});
app.panel.show();

print("layout:", show(app.menu("RtMouseLayout")));
print("panel:", show(app.menu("LinksetsPanel")));
print("tree:", show(app.menu("LinksetsTree")));
print("window:", show(app.menu("Main:&Window")));
try { app.menu("Nowhere"); } catch (e) { print(e.message); }

app.select([a, b]);
print("create from the layout:", app.invoke("Create New Linkset", "layout"), "->", doc.linksets.map(String).join(", "));
var first = doc.linksets[0];
app.select([]);
app.activeSpread = s2;
print("create with nothing selected:", app.invoke("Create New Linkset", "layout"));
var empty = doc.linksets[1];
print("  on", String(empty.spread), "with", empty.members.length, "members");

app.panel.selectNodes([first]);
app.select([c, far]);
print("link to linkset from the panel:", show(app.menu("LinksetsPanel")));
// The item on the other spread stays out: a linkset holds the items of one spread.
print("  chosen:", app.invoke("Link to Linkset", "panel"), "->", first.members.map(String).join(", "));

app.panel.selectNodes([c]);
print("unlink the selected node from the panel:", app.invoke("Unlink Objects", "panel"), "->",
      first.members.map(String).join(", "));
app.select([far]);
print("the tree menu takes the layout selection, a free item:", show(app.menu("LinksetsTree")),
      app.invoke("Unlink Objects", "tree"));
try { app.invoke("Ungroup", "tree"); } catch (e) { print(e.message); }

var menu = app.panel.rightClick();
print("right click:", menu.name, "-", show(menu.entries));

app.select([]);
app.panel.selectNodes([first]);
app.panel.doubleClick();
print("double-click selects:", app.selection.map(String).join(", "));

print("may edit:", app.panel.mayEdit(first), app.panel.mayEdit(empty), app.panel.mayEdit(s1));
app.panel.rename(first, "Header");
print("renamed:", first.name, "| undo:", doc.undoName);
app.alerts.clear();
app.panel.rename(first, empty.name);
print("refused:", first.name, "|", app.alerts.log.map(function (x) { return x.text; }).join(" / "));
doc.undo();
print("after undo:", first.name);

app.select([a, b]);
print("ungroup from the layout:", app.invoke("Ungroup", "layout"), "-> linksets", doc.linksets.length);
print("ungroup all:", app.invoke("Ungroup All Linksets", "panel"), "-> linksets", doc.linksets.length);
print("ungroup all again:", app.invoke("Ungroup All Linksets", "panel"));
print("hide from the Window menu:", app.invoke("Linksets", "window"), app.panel.visible);
try { app.invoke("Ungroup", "panel"); } catch (e) { print(e.message); }
try { app.invoke("Ungroup", "somewhere"); } catch (e) { print(e.message); }
