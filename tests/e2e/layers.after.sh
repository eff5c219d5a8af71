# The document the script saved last is sound: opening it repairs nothing;
# the picture drawn hiding a layer is not the one drawn showing it.
set -u
"$HOST" check "$WORK/layers.linksets" || exit 1
if cmp -s "$WORK/hiding.svg" "$WORK/showing.svg"; then
  echo "hiding a layer drew the same picture"
  exit 1
fi
