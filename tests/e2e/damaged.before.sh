# A good document, and damaged copies of it.
set -eu
cat >"$WORK/make.js" <<'JS'
var doc = app.newDocument({spreads: 2});
doc.spreads[0].addItem({type: "rectangle", bounds: [10, 10, 200, 200]});
doc.save(args[0] + "/good.lnk");
JS
"$HOST" run "$WORK/make.js" "$WORK"
size=$(stat -c %s "$WORK/good.lnk")
head -c 40 "$WORK/good.lnk" >"$WORK/truncated.lnk"
cp "$WORK/good.lnk" "$WORK/flipped.lnk"
printf '\x5a' | dd of="$WORK/flipped.lnk" bs=1 seek=$((size / 2)) conv=notrunc status=none
{ printf 'NOTADOC\0'; tail -c +9 "$WORK/good.lnk"; } >"$WORK/magic.lnk"
: >"$WORK/empty.lnk"
