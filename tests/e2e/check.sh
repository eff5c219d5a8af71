# linksets-host check: per document, readable or not and what the repair on
# opening would change; nothing is written. Exit status 0 when all are
# sound, 1 when one would be repaired, 2 when one can't be read.
cp ../../examples/needs-repair.linksets "$WORK/needs-repair.linksets"
printf '%s\n' 'var doc = app.newDocument();' \
  'app.select([doc.spreads[0].addItem({type: "oval", bounds: [10, 10, 90, 90]})]);' \
  'app.createLinkset();' 'doc.save(args[0]);' >"$WORK/make.js"
"$HOST" run "$WORK/make.js" "$WORK/sound.linksets"
echo "not a document" >"$WORK/damaged.linksets"
cp "$WORK/needs-repair.linksets" "$WORK/before.linksets"
cd "$WORK"
transcript "$HOST" check sound.linksets
transcript "$HOST" check sound.linksets needs-repair.linksets
transcript "$HOST" check needs-repair.linksets damaged.linksets sound.linksets missing.linksets
cmp -s needs-repair.linksets before.linksets && echo "needs-repair.linksets is as it was"
transcript "$HOST" check
# Without the user-interface plug-in nothing repairs documents on opening.
mkdir model-only
ln -s "$(cd "$(dirname "$HOST")/../plugins" && pwd)/Linksets.so" model-only/Linksets.so
transcript "$HOST" --plugins model-only check sound.linksets
