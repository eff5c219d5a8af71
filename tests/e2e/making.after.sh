# Both pictures were drawn, and hiding the outlines changed what was drawn.
set -eu
[[ -s "$WORK/with.png" && -s "$WORK/without.png" ]]
! cmp -s "$WORK/with.png" "$WORK/without.png"
