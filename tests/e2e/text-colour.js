// Text colours: doc.setTextColor on text frames (a group's too), null for the
// dark grey again, undo and redo, copies into another document keeping the
// colour, what is not a text frame, bad colours, the colour kept by the file
// and drawn into both kinds of picture.
var work = args[0];
var doc = app.newDocument();
var s = doc.spreads[0];
load("shared/attempt.js");
var heading = s.addItem({type: "textFrame", bounds: [40, 40, 540, 120], text: "A heading"});
var body = s.addItem({type: "textFrame", bounds: [40, 140, 540, 400], text: "Body text"});
var box = s.addItem({type: "rectangle", bounds: [40, 420, 140, 520]});
print("at first:", heading.textColor, body.textColor, box.textColor);
doc.setFill([heading], "#202840");
doc.setTextColor([heading], "#FFF8E0");
print(doc.undoName + ":", heading.textColor, body.textColor);
print("undo:", doc.undo(), heading.textColor, "| redo:", doc.redo(), heading.textColor);
var group = doc.group([body, box]);
doc.setTextColor([group], "#c03020");
print("through a group:", body.textColor, box.textColor, group.textColor);
doc.setTextColor([body], null);
print("the dark grey again:", body.textColor);
doc.undo();
attempt("only a rectangle", function () { doc.setTextColor([box], "#000000"); });
attempt("a bad colour", function () { doc.setTextColor([heading], "white"); });
attempt("none", function () { doc.setTextColor([heading], "none"); });
print("unchanged:", heading.textColor, doc.undoName);

doc.copy([heading]);
var other = app.newDocument();
print("pasted into another document:", other.paste(0, 0, 0)[0].textColor);
other.close();

doc.save(work + "/colours.linksets");
doc.close();
var again = app.open(work + "/colours.linksets");
var items = again.spreads[0].items;
print("opened again:", items[0].textColor, items[1].children[0].textColor);
again.render(work + "/colours.png", {spread: 0, scale: 0.5});
again.render(work + "/colours.svg", {spread: 0});
