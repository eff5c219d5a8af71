// Files as a careful editor handles them: what is not a document is refused
// at once, saving writes through a link and never over a read-only file, and
// paths and names with a NUL are refused; a document whose UIDs run out
// refuses new objects with a clear error and changes nothing.
var work = args[0];
load("shared/attempt.js");

attempt("open a FIFO", function () { app.open(work + "/fifo.linksets"); });
attempt("open a sparse 1 GB file", function () { app.open(work + "/sparse.linksets"); });
attempt("open a folder", function () { app.open(work + "/real"); });
attempt("open with a NUL", function () { app.open(work + "/good.linksets\0junk"); });
print("documents open:", app.documents.length);

var doc = app.open(work + "/good.linksets");
attempt("save over a read-only file", function () { doc.save(work + "/read-only.linksets"); });
attempt("save onto a link", function () { doc.save(work + "/link.linksets"); });
var through = app.open(work + "/real/target.linksets");
print("the link's target holds the document:", through.dump() === doc.dump());
through.close();
attempt("save with a NUL", function () { doc.save(work + "/saved.linksets\0junk"); });
attempt("a layer name with a NUL", function () { app.newDocument({layers: ["A\0x", "A\0y"]}); });
attempt("a picture path with a NUL", function () { doc.render(work + "/picture.png\0.svg"); });

app.panel.show();
app.select(doc.spreads[0].items);
app.createLinkset();
var linkset = doc.linksets[0];
app.panel.selectNodes([linkset]);
attempt("rename to a name with a NUL", function () { app.panel.rename(linkset, "A\0B"); });
print("the name stays:", linkset.name);
doc.close();

var full = app.open(work + "/last-uid.linksets");
var spread = full.spreads[0];
attempt("the item taking the last UID", function () {
  return spread.addItem({type: "oval", bounds: [300, 10, 400, 110]}).uid;
});
var before = full.dump() + spread.items.length + full.undoName;
attempt("one more item", function () { spread.addItem({type: "oval", bounds: [300, 200, 400, 300]}); });
attempt("a spread", function () { full.addSpread(); });
attempt("a group", function () { full.group(spread.items); });
app.select(spread.items);
attempt("a linkset (createLinkset answers its error code)", function () { return app.createLinkset(); });
print("nothing changed:", full.dump() + spread.items.length + full.undoName === before);
full.save(work + "/full.linksets");
print("saved and opened again, items:", app.open(work + "/full.linksets").spreads[0].items.length);
