// Text outside the Basic Multilingual Plane crosses between scripts and the
// host as it is: labels, names given and read back, saved and reopened.
// The panel's tree is answered at any depth.
var doc = app.newDocument({spreads: 1, layers: ["𝐋ayer 🌍"]}), s = doc.spreads[0];
var frame = s.addItem({type: "textFrame", bounds: [10, 10, 100, 100], text: "𝐀𝐁𝐂"});
app.panel.show();
app.select([frame]); app.invoke("Create New Linkset", "layout");
var linkset = doc.linksets[0];
print("label:", app.panel.tree()[0].children[0].children[0].label);
var name = "Ünïcode 😀 𝐀";
app.panel.rename(linkset, name);
print("name read back equals:", linkset.name === name, "| length", linkset.name.length, "| layer", frame.layer);
print(app.panel.text());
doc.save(args[0] + "/text.linksets");
var again = app.open(args[0] + "/text.linksets");
print("reopened:", again.linksets[0].name === name, again.dump() === doc.dump());
print(again.dump());
again.close();

// Three hundred linksets, each nested in the next (made with the panel
// hidden, so that it is not read again three hundred times).
var item = s.addItem({type: "rectangle", bounds: [120, 10, 200, 100]});
app.panel.hide();
app.select([item]); app.createLinkset();
for (var i = 1; i < 300; ++i) { app.select([item]); app.createLinkset(); }
app.panel.show();
var depth = 0;
for (var level = app.panel.tree()[0].children; level.length; level = level[level.length - 1].children) ++depth;
print("levels in the tree:", depth);
