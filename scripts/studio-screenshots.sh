#!/usr/bin/env bash
# Takes the pictures of the studio in docs/ again, on a private virtual
# display, from the showcase document: the spread fitted (studio.png), the
# selection at 100% (studio-zoom.png) and the pointer over a linked picture
# (studio-hover.png, written by that window test).
# Usage: scripts/studio-screenshots.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
xvfb="$root/tests/studio/with-xvfb.sh"
studio="$build/app/studio/linksets-studio"
showcase="$root/examples/studio-showcase.js"

"$xvfb" "$studio" --script "$showcase" --screenshot "$root/docs/studio.png" >/dev/null
"$xvfb" "$studio" --script "$showcase" --zoom 100 --screenshot "$root/docs/studio-zoom.png" >/dev/null
LINKSETS_SCREENSHOT_DIR="$root/docs" "$xvfb" "$build/tests/studio/studio_tests" \
  --gtest_filter='ShowcaseTest.ThePictureLightsUpItsOutermostLinkset' >/dev/null
echo "wrote docs/studio.png, docs/studio-zoom.png and docs/studio-hover.png"
