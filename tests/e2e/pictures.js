// Pictures of spreads: PNG and SVG files chosen by extension, strokes of the
// draw-event handlers, and clear refusals of bad requests.
var work = args[0];
var doc = app.newDocument({spreads: 2, layers: ["Back", "Front"]});
var spread = doc.spreads[1];
spread.addItem({type: "rectangle", bounds: [40, 40, 300, 200], layer: "Back"});
spread.addItem({type: "textFrame", bounds: [40, 240, 560, 400], layer: "Front", text: "Text on a page"});
spread.addItem({type: "oval", bounds: [-100, 500, 80, 600]});  // partly on the pasteboard
doc.render(work + "/spread.png", {spread: 1, scale: 0.5});
doc.render(work + "/spread.svg", {spread: spread});
doc.render(work + "/master.PNG", {spread: doc.masterSpreads[0], scale: 0.25});
print("strokes without handlers:", JSON.stringify(doc.strokes(1)));

[
  ["unknown type", function () { doc.render(work + "/spread.jpg"); }],
  ["no spread 2", function () { doc.render(work + "/bad.png", {spread: 2}); }],
  ["zero scale", function () { doc.render(work + "/bad.png", {scale: 0}); }],
  ["huge scale", function () { doc.render(work + "/bad.png", {scale: 16}); }],
  ["no folder", function () { doc.render(work + "/no/folder/bad.png"); }],
  ["over a read-only file", function () { doc.render(work + "/read-only.png"); }],
  ["onto a link", function () { doc.render(work + "/link.svg"); }],
  // The longest name a folder takes: the temporary file beside it must fit too.
  ["a 254-byte name", function () { doc.render(work + "/" + new Array(251).join("p") + ".png", {scale: 0.1}); }],
  ["strokes of spread -1", function () { doc.strokes(-1); }],
].forEach(function (c) {
  try {
    c[1]();
    print(c[0] + ": no error");
  } catch (e) {
    print(c[0] + ": " + e.message);
  }
});

// Drawing a document that is not in front leaves the front one in front.
var front = app.newDocument();
doc.render(work + "/again.png", {spread: 0, scale: 0.1});
print("strokes of the other document:", doc.strokes(0).length, "front stays:", app.activeDocument.equals(front));
