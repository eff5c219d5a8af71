# The pictures are real PNG and SVG files; refused renders wrote nothing.
set -eu
[[ "$(head -c 8 "$WORK/spread.png" | od -An -tx1 | tr -d ' \n')" == "89504e470d0a1a0a" ]]
[[ "$(head -c 8 "$WORK/master.PNG" | od -An -tx1 | tr -d ' \n')" == "89504e470d0a1a0a" ]]
grep -q "<svg" "$WORK/spread.svg"
# Width and height of the PNG (bytes 16 to 23): the spread at half size with the pasteboard around it.
[[ "$(head -c 24 "$WORK/spread.png" | tail -c 8 | od -An -tu1 | tr -s ' ')" == " 0 0 2 174 0 0 1 164" ]]
! ls "$WORK" | grep -q -e bad -e tmp -e jpg
[[ -s "$WORK/again.png" ]]
# The link is still a link and its target holds the picture; the read-only
# file is as it was; no temporary file is left.
[[ -L "$WORK/link.svg" ]]
grep -q "<svg" "$WORK/real/target.svg"
[[ "$(cat "$WORK/read-only.png")" == "kept as it is" ]]
[[ -s "$WORK/$(printf 'p%.0s' $(seq 250)).png" ]]
! ls -A "$WORK" "$WORK/real" | grep -q '^\.'
