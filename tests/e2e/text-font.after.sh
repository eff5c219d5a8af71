# Both pictures were drawn; the SVG's glyphs come from two fonts (cairo
# numbers each font it draws in): the heading's serif bold italic and the
# body's monospace.
set -eu
[[ -s "$WORK/fonts.png" && -s "$WORK/fonts.svg" ]]
fonts="$(grep -o 'id="glyph[0-9]*-' "$WORK/fonts.svg" | sort -u | wc -l)"
[[ "$fonts" -eq 2 ]] || { echo "glyphs of $fonts fonts, not 2"; exit 1; }
