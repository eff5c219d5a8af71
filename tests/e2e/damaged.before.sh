# A good document, and damaged copies of it.
set -eu
cat >"$WORK/make.js" <<'JS'
var doc = app.newDocument({spreads: 2});
doc.spreads[0].addItem({type: "rectangle", bounds: [10, 10, 200, 200]});
doc.save(args[0] + "/good.linksets");
JS
"$HOST" run "$WORK/make.js" "$WORK"
size=$(stat -c %s "$WORK/good.linksets")
head -c 40 "$WORK/good.linksets" >"$WORK/truncated.linksets"
cp "$WORK/good.linksets" "$WORK/flipped.linksets"
printf '\x5a' | dd of="$WORK/flipped.linksets" bs=1 seek=$((size / 2)) conv=notrunc status=none
{ printf 'NOTADOC\0'; tail -c +9 "$WORK/good.linksets"; } >"$WORK/magic.linksets"
: >"$WORK/empty.linksets"
