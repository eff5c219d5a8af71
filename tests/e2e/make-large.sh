# examples/make-large.js makes a document of COUNT page items, 1,000 a spread
# (the last spread the rest), with linksets of ten nested three levels up;
# the saved file opens with all of it.
cd ../..
transcript "$HOST" run examples/make-large.js 2500 "$WORK/large.linksets" | sed 's/ in [0-9.]* s$/ in (time) s/'
cat >"$WORK/read.js" <<'JS'
var doc = app.open(args[0]);
print("layers:", doc.layers.join(", "));
doc.spreads.forEach(function (spread) {
  var kinds = {};
  spread.items.forEach(function (item) { kinds[item.type] = (kinds[item.type] || 0) + 1; });
  var depth = function (linkset) {
    var most = 0;
    linkset.members.forEach(function (m) { if (m.members) most = Math.max(most, depth(m)); });
    return most + 1;
  };
  var top = spread.linksets, linked = 0, ten = 0;
  doc.linksets.forEach(function (l) {
    if (l.spread.uid !== spread.uid || l.members.length === 0 || l.members[0].members) return;
    ten += l.members.length === 10 ? 1 : 0;
    linked += l.members.length;
  });
  print("spread " + (spread.index + 1) + ":", spread.items.length, "items", JSON.stringify(kinds) + ",",
        linked, "linked in", ten, "linksets of ten,", top.length, "top-level linksets, depth",
        top.map(depth).join(" "));
});
print("linksets:", doc.linksets.length, "first", doc.linksets[0].name, "last", doc.linksets[doc.linksets.length - 1].name);
print("text:", doc.spreads[2].items[0].text);
JS
transcript "$HOST" run "$WORK/read.js" "$WORK/large.linksets"
