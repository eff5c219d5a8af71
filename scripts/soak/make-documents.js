// Makes the two documents the kill-during-save soak saves over each other:
// args[0] and args[1], each with args[2] page items over two spreads and a
// few linksets; they differ in every page item's place.
var count = parseInt(args[2], 10);
[0, 1].forEach(function (which) {
  var doc = app.newDocument({spreads: 2});
  var members = [];
  for (var i = 0; i < count; ++i) {
    var x = 10 + (i % 50) * 12 + which * 3, y = 10 + Math.floor(i / 50) % 60 * 12;
    var item = doc.spreads[i % 2].addItem({type: "rectangle", bounds: [x, y, x + 8, y + 8]});
    if (i % 2 === 0 && i % 400 === 0) members.push(item);
  }
  for (var l = 0; l + 3 <= members.length; l += 3) {
    app.select(members.slice(l, l + 3));
    app.createLinkset();
  }
  doc.save(args[which]);
  doc.close();
});
