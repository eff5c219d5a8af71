// Bad calls throw clear errors and change nothing; an uncaught error ends the
// script with its message and line.
var work = args[0];
var doc = app.newDocument({layers: ["Only"]});
var spread = doc.spreads[0];
spread.addItem({type: "rectangle", bounds: [10, 10, 110, 110]});
var other = app.newDocument();
other.close();

var cases = [
  ["unknown type", function () { spread.addItem({type: "blob", bounds: [0, 0, 1, 1]}); }],
  ["no bounds", function () { spread.addItem({type: "oval"}); }],
  ["three bounds", function () { spread.addItem({type: "oval", bounds: [0, 0, 1]}); }],
  ["inverted bounds", function () { spread.addItem({type: "oval", bounds: [10, 0, 0, 10]}); }],
  ["flat rectangle", function () { spread.addItem({type: "rectangle", bounds: [0, 5, 100, 5]}); }],
  ["bound not a number", function () { spread.addItem({type: "oval", bounds: [0, 0, "1", 1]}); }],
  ["far away", function () { spread.addItem({type: "oval", bounds: [0, 0, 1e9, 1]}); }],
  ["unknown layer", function () { spread.addItem({type: "oval", bounds: [0, 0, 9, 9], layer: "Top"}); }],
  ["text on a shape", function () { spread.addItem({type: "oval", bounds: [0, 0, 9, 9], text: "x"}); }],
  ["two sides", function () { spread.addItem({type: "polygon", bounds: [0, 0, 9, 9], sides: 2}); }],
  ["no layers", function () { app.newDocument({layers: []}); }],
  ["layer twice", function () { app.newDocument({layers: ["A", "A"]}); }],
  ["zero spreads", function () { app.newDocument({spreads: 0}); }],
  ["master name in use", function () { doc.addMasterSpread("A-Master"); }],
  ["save into no folder", function () { doc.save(work + "/no/such/folder/doc.linksets"); }],
  ["open no file", function () { app.open(work + "/missing.linksets"); }],
  ["closed document", function () { return other.spreads; }],
  ["not a document", function () { app.activeDocument = spread; }],
];
cases.forEach(function (c) {
  try {
    c[1]();
    print(c[0] + ": no error");
  } catch (e) {
    print(c[0] + ": " + e.message);
  }
});
print("items:", spread.items.length, "documents:", app.documents.length, "undo:", doc.undoName,
      "masters:", doc.masterSpreads.length);

function nested() {
  spread.addItem({type: "square"});
}
nested();
print("not reached");
