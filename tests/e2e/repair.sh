# linksets-host repair: the repaired documents go into a folder (-o) or over
# the files (--in-place, atomically); sound ones are not written. Exit status
# 0 when done, 1 when a repaired document could not be written, 2 when a file
# can't be read.
cp ../../examples/needs-repair.linksets "$WORK/needs-repair.linksets"
printf '%s\n' 'var doc = app.newDocument();' 'doc.save(args[0]);' >"$WORK/make.js"
"$HOST" run "$WORK/make.js" "$WORK/sound.linksets"
echo "not a document" >"$WORK/damaged.linksets"
cd "$WORK"
mkdir out
transcript "$HOST" repair needs-repair.linksets sound.linksets -o out
echo "out holds: $(ls -A out)"
transcript "$HOST" check out/needs-repair.linksets
transcript "$HOST" repair needs-repair.linksets
transcript "$HOST" repair needs-repair.linksets -o .
cp needs-repair.linksets read-only.linksets
chmod 444 read-only.linksets
transcript "$HOST" repair read-only.linksets --in-place
transcript "$HOST" repair damaged.linksets needs-repair.linksets --in-place
transcript "$HOST" check needs-repair.linksets
echo "left behind: $(ls -A | grep '^\.' || echo nothing)"
