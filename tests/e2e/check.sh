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
# A damaged page-item hierarchy: the first spread lists a missing object
# after its children. The host's reading mends it (and says so).
python3 - sound.linksets hierarchy.linksets <<'PY'
import struct, sys, zlib
data = bytearray(open(sys.argv[1], "rb").read())
u32 = lambda at: struct.unpack_from("<I", data, at)[0]
at, damaged = 20, False
for _ in range(u32(16)):
    uid, cls, count = u32(at), u32(at + 4), u32(at + 8)
    at += 12
    for _ in range(count):
        implementation, length = u32(at), u32(at + 4)
        if cls == 0x501 and implementation == 0x2D28 and not damaged:
            damaged = True
            list_at = at + 8 + 4  # after the parent: the child list's tag, count, entries
            children = u32(list_at + 4)
            data[list_at + 4:list_at + 8] = struct.pack("<I", children + 1)
            data[at + 4:at + 8] = struct.pack("<I", length + 4)
            data[list_at + 8 + 4 * children:list_at + 8 + 4 * children] = struct.pack("<I", 4242)
            length += 4
        at += 8 + length
data[-4:] = struct.pack("<I", zlib.crc32(bytes(data[:-4])))
open(sys.argv[2], "wb").write(data)
PY
transcript "$HOST" check hierarchy.linksets
# Without the user-interface plug-in nothing repairs documents on opening.
mkdir model-only
ln -s "$(cd "$(dirname "$HOST")/../plugins" && pwd)/Linksets.so" model-only/Linksets.so
transcript "$HOST" --plugins model-only check sound.linksets
