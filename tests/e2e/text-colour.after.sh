# Both pictures were drawn; the SVG shows the heading's light text.
set -eu
[[ -s "$WORK/colours.png" && -s "$WORK/colours.svg" ]]
grep -qF "rgb(100%,97.254902%,87.843137%)" "$WORK/colours.svg"
