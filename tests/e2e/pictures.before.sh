# A read-only picture and a link to a picture in another folder, which drawing
# must treat as saving a document does.
set -eu
echo "kept as it is" >"$WORK/read-only.png"
chmod 444 "$WORK/read-only.png"
mkdir "$WORK/real"
echo "old picture" >"$WORK/real/target.svg"
ln -s real/target.svg "$WORK/link.svg"
