// The panel's tree selection and open nodes belong to their document: a
// switch of the front document never carries them over (even where the
// other document has an object of the same UID), and coming back shows
// them again. Closing documents with the panel shown leaves the buttons as
// they can act.
function make() {
  var d = app.newDocument({spreads: 1}), s = d.spreads[0];
  var a = s.addItem({type: "rectangle", bounds: [10, 10, 60, 60]}),
      b = s.addItem({type: "rectangle", bounds: [70, 10, 120, 60]}),
      c = s.addItem({type: "oval", bounds: [130, 10, 180, 60]});
  app.select([a, b]); app.invoke("Create New Linkset", "layout");
  app.select([c]); app.invoke("Create New Linkset", "layout");
  app.select([]);
  return d;
}
function uids(list) { return "[" + list.map(function (o) { return o.uid; }).join(", ") + "]"; }
function state(what) {
  print(what + ": selected", uids(app.panel.selectedNodes), "| delete", app.panel.buttonEnabled("delete"),
        "| create", app.panel.buttonEnabled("create"));
}

app.panel.show();
var one = make(), two = make();
print("the same UIDs:", one.linksets[0].uid === two.linksets[0].uid);
app.activeDocument = one;
app.panel.selectNodes([one.linksets[0]]);
app.panel.collapse(one.linksets[1]);
state("one");
print(app.panel.text());
app.activeDocument = two;
state("two");
print("delete pressed in two:", app.panel.press("delete"), "| two's linksets:", two.linksets.length);
print(app.panel.text());
app.activeDocument = one;
state("one again");
print(app.panel.text());
two.close();
state("two closed");
one.close();
state("all closed");
