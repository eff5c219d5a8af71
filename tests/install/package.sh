#!/usr/bin/env bash
# The Debian package CPack makes of this build: its file list, its
# dependencies (the Debian packages of the libraries we link), and programs
# that, unpacked anywhere, run the tour from any folder.
# Usage: package.sh BUILD_DIR
set -uo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; echo "FAIL: cpack failed" >&2; exit 1; }
deb="$(ls "$work"/package/*.deb)"

files="$(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|')"
for expected in /usr/bin/linksets-host /usr/bin/linksets-studio /usr/lib/linksets/liblinksets_host.so \
  /usr/lib/linksets/plugins/Linksets.so /usr/lib/linksets/plugins/LinksetsUI.so \
  /usr/share/doc/linksets/script-api.md /usr/share/doc/linksets/examples/tour.js \
  /usr/share/man/man1/linksets-host.1 /usr/share/man/man1/linksets-studio.1 \
  /usr/share/applications/linksets-studio.desktop /usr/share/mime/packages/linksets.xml \
  /usr/share/icons/hicolor/scalable/apps/linksets-studio.svg; do
  grep -qxF "$expected" <<<"$files" || fail "the package lacks $expected"
done
grep -v '^/usr/\|^/$' <<<"$files" | grep . && fail "the package puts files outside /usr"

depends="$(dpkg-deb -f "$deb" Depends)"
for library in libc6 libstdc++6 libicu libduktape libcairo2 libqt6core6 libqt6widgets6 qt6-qpa-plugins; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
[[ "$(dpkg-deb -f "$deb" Package)" == linksets ]] || fail "the package is not named linksets"

dpkg-deb -x "$deb" "$work/unpacked"
mkdir -p "$work/elsewhere"
(cd "$work/elsewhere" && "$work/unpacked/usr/bin/linksets-host" run \
  "$work/unpacked/usr/share/doc/linksets/examples/tour.js" . >"$work/tour.out" 2>&1) ||
  fail "the packaged tour failed: $(tail -n 3 "$work/tour.out")"
[[ -s "$work/elsewhere/tour-spread1.png" ]] || fail "the packaged tour wrote no picture"

((failures == 0)) && echo "$(basename "$deb"): files, dependencies and the tour as expected"
exit $((failures > 0))
