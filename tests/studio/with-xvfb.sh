#!/usr/bin/env bash
# Runs a command on a private virtual X display (Xvfb), so that window tests
# run where there is no display. Xvfb picks a free display number itself, so
# several of these can run at once; settings (recent files) go to its own
# folder, not the user's. Usage: with-xvfb.sh COMMAND [ARGS...]
set -euo pipefail
dir="$(mktemp -d)"
trap 'kill "${xvfb:-}" 2>/dev/null || true; wait "${xvfb:-}" 2>/dev/null || true; rm -rf "$dir"' EXIT
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
read -r -t 20 number <"$dir/display" || { echo "with-xvfb.sh: Xvfb did not start:" >&2; cat "$dir/xvfb.log" >&2; exit 1; }
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$dir" XDG_CONFIG_HOME="$dir/config"
unset QT_QPA_PLATFORMTHEME
# Under LeakSanitizer, leave out what the system libraries under Qt keep.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp"
"$@"
