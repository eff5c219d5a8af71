#!/usr/bin/env bash
# Set-up, build, then the main job: the tour of examples/tour.js.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh" "$root/build"
cd "$root"
# The tour writes its document and pictures into build/ unless told otherwise.
(($# > 0)) || set -- build
exec "$root/build/app/linksets-host" run examples/tour.js "$@"
