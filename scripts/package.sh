#!/usr/bin/env bash
# Builds the Debian package of the programs, plug-ins, documentation and
# desktop files: a release build in build-package/ (or BUILD_DIR), then CPack.
# The .deb lands in BUILD_DIR/package/. Usage: scripts/package.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="${1:-$root/build-package}"
"$here/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cpack --config "$build/CPackConfig.cmake" -B "$build/package" >/dev/null
ls "$build"/package/*.deb
