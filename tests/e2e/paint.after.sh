# The painted spread was drawn into both kinds of picture, the SVG with the
# box's fill.
set -eu
[[ -s "$WORK/paint.png" && -s "$WORK/paint.svg" ]]
grep -qF "rgb(81.568627%,18.823529%,25.098039%)" "$WORK/paint.svg"
