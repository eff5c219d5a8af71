# A document, and the files a careful program must not take for one or must
# not write over: a FIFO, a large sparse file, a read-only document, a link.
set -eu
cat >"$WORK/make.js" <<'JS'
var doc = app.newDocument();
doc.spreads[0].addItem({type: "rectangle", bounds: [10, 10, 200, 200]});
doc.save(args[0] + "/good.linksets");
JS
"$HOST" run "$WORK/make.js" "$WORK"
mkfifo "$WORK/fifo.linksets"
truncate -s 1G "$WORK/sparse.linksets"
echo "kept as it is" >"$WORK/read-only.linksets"
chmod 444 "$WORK/read-only.linksets"
mkdir "$WORK/real"
cp "$WORK/good.linksets" "$WORK/real/target.linksets"
ln -s real/target.linksets "$WORK/link.linksets"
# good.linksets with its next free UID set to the last one there is.
python3 - "$WORK/good.linksets" "$WORK/last-uid.linksets" <<'PY'
import struct, sys, zlib
data = bytearray(open(sys.argv[1], "rb").read())
data[12:16] = struct.pack("<I", 0xFFFFFFFE)
data[-4:] = struct.pack("<I", zlib.crc32(bytes(data[:-4])))
open(sys.argv[2], "wb").write(data)
PY
