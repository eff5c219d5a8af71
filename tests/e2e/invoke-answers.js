// What app.invoke answers: true only when the entry's action did its work.
// An enabled entry whose action is refused (with the alert that says why)
// answers false and changes nothing; so does a disabled one.
app.panel.show();
function fresh() {
  var d = app.newDocument({spreads: 2}), s1 = d.spreads[0], s2 = d.spreads[1];
  var o = {doc: d,
           x: s1.addItem({type: "rectangle", bounds: [10, 10, 60, 60]}),
           free: s1.addItem({type: "oval", bounds: [70, 10, 120, 60]}),
           g1: s1.addItem({type: "rectangle", bounds: [130, 10, 180, 60]}),
           g2: s1.addItem({type: "rectangle", bounds: [190, 10, 240, 60]}),
           y: s1.addItem({type: "circle", bounds: [250, 10, 300, 60]}),
           other: s2.addItem({type: "rectangle", bounds: [10, 10, 60, 60]})};
  o.grp = d.group([o.g1, o.g2]);
  app.select([o.x, o.y]); app.invoke("Create New Linkset", "layout");
  o.L = d.linksets[0];
  app.panel.rename(o.L, "L");  // the last step before each case
  app.select([]);
  app.panel.selectNodes([]);
  app.alerts.clear();
  return o;
}

var cases = [
  {name: "create: items of two spreads", entry: "Create New Linkset", from: "layout",
   set: function (o) { app.select([o.free, o.other]); }},
  {name: "create: a host group's member alone", entry: "Create New Linkset", from: "layout",
   set: function (o) { app.select([o.g1]); }},
  {name: "create in a linkset: an item of another spread", entry: "Create New Linkset", from: "panel",
   set: function (o) { app.panel.selectNodes([o.L]); app.select([o.other]); }},
  {name: "link: a host group's member with a free item", entry: "Link to Linkset", from: "panel",
   set: function (o) { app.panel.selectNodes([o.L]); app.select([o.free, o.g1]); }},
  {name: "ungroup: no linkset wholly selected (disabled)", entry: "Ungroup", from: "layout",
   set: function (o) { app.select([o.free]); }},
  {name: "create: a linkset's member (the whole linkset nests)", entry: "Create New Linkset", from: "layout",
   set: function (o) { app.select([o.x]); }},
  {name: "create: free items", entry: "Create New Linkset", from: "layout",
   set: function (o) { app.select([o.free, o.grp]); }},
  {name: "create in a linkset from the panel", entry: "Create New Linkset", from: "panel",
   set: function (o) { app.panel.selectNodes([o.L]); app.select([o.free]); }},
  {name: "link a free item", entry: "Link to Linkset", from: "panel",
   set: function (o) { app.panel.selectNodes([o.L]); app.select([o.free]); }},
  {name: "unlink a member", entry: "Unlink Objects", from: "tree",
   set: function (o) { app.panel.selectNodes([o.L]); app.select([o.x]); }},
  {name: "ungroup all", entry: "Ungroup All Linksets", from: "panel", set: function () {}}
];

cases.forEach(function (c) {
  var o = fresh();
  c.set(o);
  var before = o.doc.dump();
  app.alerts.clear();
  var answer = app.invoke(c.entry, c.from);
  print(c.name + ":", answer, "| changed:", o.doc.dump() !== before, "| undo:", o.doc.undoName,
        "|", app.alerts.log.map(function (a) { return a.text; }).join(" / ") || "no alert");
  o.doc.close();
});
