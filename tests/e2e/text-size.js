// Text sizes: doc.setTextSize on text frames (a group's too), undo and redo,
// what is not a text frame, sizes out of range, the size kept by the file.
var work = args[0];
var doc = app.newDocument();
var s = doc.spreads[0];
load("shared/attempt.js");
var heading = s.addItem({type: "textFrame", bounds: [40, 40, 540, 120], text: "A heading"});
var body = s.addItem({type: "textFrame", bounds: [40, 140, 540, 400], text: "Body text"});
var box = s.addItem({type: "rectangle", bounds: [40, 420, 140, 520]});
print("at first:", heading.textSize, body.textSize, box.textSize);
doc.setTextSize([heading], 36);
print(doc.undoName + ":", heading.textSize, body.textSize);
print("undo:", doc.undo(), heading.textSize, "| redo:", doc.redo(), heading.textSize);
var group = doc.group([body, box]);
doc.setTextSize([group], 9.5);
print("through a group:", body.textSize, box.textSize);
attempt("only a rectangle", function () { doc.setTextSize([box], 12); });
attempt("too small", function () { doc.setTextSize([heading], 3); });
attempt("too large", function () { doc.setTextSize([heading], 300); });
doc.save(work + "/sizes.linksets");
doc.close();
var again = app.open(work + "/sizes.linksets");
var items = again.spreads[0].items;
print("opened again:", items[0].textSize, items[1].children[0].textSize);
again.render(work + "/sizes.png", {spread: 0, scale: 0.5});
