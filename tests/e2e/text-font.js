// Fonts: doc.setFont on text frames (a group's too) with the fields given,
// each frame keeping the rest of its font; undo and redo; copies keeping the
// font; what is not a text frame, unknown families and bad fields; the font
// kept by the file and drawn into both kinds of picture.
var work = args[0];
var doc = app.newDocument();
var s = doc.spreads[0];
load("shared/attempt.js");
function fonts(items) {
  return items.map(function (i) { var f = i.font; return f.family + (f.bold ? " bold" : "") + (f.italic ? " italic" : ""); }).join(", ");
}
var heading = s.addItem({type: "textFrame", bounds: [40, 40, 540, 120], text: "A heading"});
var body = s.addItem({type: "textFrame", bounds: [40, 140, 540, 400], text: "Body text"});
var box = s.addItem({type: "rectangle", bounds: [40, 420, 140, 520]});
print("at first:", fonts([heading, body]), box.font);
doc.setFont([heading], {family: "serif", bold: true});
print(doc.undoName + ":", fonts([heading, body]));
doc.setFont([heading], {italic: true});
print("italic kept the rest:", fonts([heading]));
print("undo:", doc.undo(), fonts([heading]), "| redo:", doc.redo(), fonts([heading]));
var group = doc.group([body, box]);
doc.setFont([group], {family: "mono"});
print("through a group:", fonts([body]), box.font, group.font);
doc.setTextColor([heading], "#204080");
print("colour and font:", heading.textColor, fonts([heading]));
attempt("only a rectangle", function () { doc.setFont([box], {bold: true}); });
attempt("an unknown family", function () { doc.setFont([heading], {family: "fantasy"}); });
attempt("nothing named", function () { doc.setFont([heading], {}); });
attempt("not a boolean", function () { doc.setFont([heading], {bold: "yes"}); });
attempt("not an object", function () { doc.setFont([heading], "serif"); });
print("unchanged:", fonts([heading]), doc.undoName);
print("copies:", fonts(doc.duplicateItems([heading], 0, 300)));
doc.undo();

doc.save(work + "/fonts.linksets");
doc.close();
var again = app.open(work + "/fonts.linksets");
var items = again.spreads[0].items;
print("opened again:", fonts([items[0], items[1].children[0]]), items[0].textColor);
again.render(work + "/fonts.png", {spread: 0, scale: 0.5});
again.render(work + "/fonts.svg", {spread: 0});
