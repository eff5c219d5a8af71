# examples/needs-repair.linksets is what examples/make-needs-repair.js writes with
# the model plug-in alone (regenerate it with that script when this fails).
plugins="$(dirname "$HOST")/../plugins"
mkdir -p "$WORK/model-only"
ln -sf "$(cd "$plugins" && pwd)/Linksets.so" "$WORK/model-only/Linksets.so"
cd ../..
"$HOST" --plugins "$WORK/model-only" run examples/make-needs-repair.js "$WORK/sample.linksets" >/dev/null
cmp -s "$WORK/sample.linksets" examples/needs-repair.linksets && echo "the sample is current"
