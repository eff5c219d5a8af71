// The page size: a document made with one, changed with doc.setPageSize
// (items keep their place from their page's top left corner, the spreads
// move along), undone and redone, refused out of range, kept by the file.
var work = args[0];
load("shared/attempt.js");
function r(values) { return "[" + values.map(function (v) { return Math.round(v * 100) / 100; }).join(",") + "]"; }

var letter = app.newDocument();
print("default:", r(letter.pageSize));
letter.close();

var doc = app.newDocument({spreads: 2, pageSize: [595.28, 841.89]});
print("made:", r(doc.pageSize));
var s1 = doc.spreads[0], s2 = doc.spreads[1];
var left = s1.addItem({type: "rectangle", bounds: [50, 50, 150, 150]});
var right = s1.addItem({type: "oval", bounds: [700, 50, 800, 150]});
var next = s2.addItem({type: "rectangle", bounds: [40, 700, 140, 800]});
print("items:", r(left.bounds), r(right.bounds), r(next.bounds));

doc.setPageSize(420, 595);
print(doc.undoName + ":", r(doc.pageSize), "items:", r(left.bounds), r(right.bounds), r(next.bounds));
print("undo:", doc.undo(), r(doc.pageSize), r(right.bounds), "| redo:", doc.redo(), r(right.bounds));
doc.setPageSize(420, 595);
print("the same size again makes no step:", doc.undoName, doc.undo(), r(doc.pageSize));
doc.redo();

attempt("too small", function () { doc.setPageSize(20, 595); });
attempt("too large", function () { doc.setPageSize(420, 9000); });
attempt("not a number", function () { doc.setPageSize("A4", 595); });
attempt("a bad option", function () { app.newDocument({pageSize: [612]}); });
attempt("an option out of range", function () { app.newDocument({pageSize: [612, 0]}); });

doc.save(work + "/a5.linksets");
doc.close();
var again = app.open(work + "/a5.linksets");
print("opened again:", r(again.pageSize), r(again.spreads[0].items[1].bounds));
