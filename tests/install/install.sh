#!/usr/bin/env bash
# `cmake --install` into a scratch DESTDIR under a prefix other than /usr:
# the installed linksets-host finds its plug-ins relative to itself and runs
# the installed tour from another folder; the desktop entry validates; the
# installed MIME description recognises a saved document by its magic as
# well as by its name.
# Usage: install.sh BUILD_DIR
set -uo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

prefix=/opt/linksets-test
root="$work/root$prefix"
DESTDIR="$work/root" cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; exit 1; }

host="$root/bin/linksets-host"
tour="$root/share/doc/linksets/examples/tour.js"
for file in "$host" "$tour" "$root/share/doc/linksets/script-api.md" "$root/share/man/man1/linksets-host.1" \
  "$root/share/mime/packages/linksets.xml"; do
  [[ -f "$file" ]] || fail "not installed: ${file#"$root"/}"
done
ls "$root"/lib*/linksets/plugins/Linksets.so "$root"/lib*/linksets/plugins/LinksetsUI.so >/dev/null 2>&1 ||
  fail "the plug-ins are not installed under lib/linksets/plugins"

# Run from a folder that has nothing of the project in it.
mkdir -p "$work/elsewhere/out"
(cd "$work/elsewhere" && "$host" run "$tour" out >"$work/tour.out" 2>"$work/tour.err") ||
  fail "the installed tour failed: $(tail -n 3 "$work/tour.err")"
grep -q "opened and repaired" "$work/tour.out" || fail "the installed tour did not open its sample document"
[[ -s "$work/elsewhere/out/tour-spread1.png" ]] || fail "the installed tour wrote no picture"
"$host" --help | grep -q -- "--plugins TEXT=$root" ||
  fail "the installed program does not default to its own plug-in folder: $("$host" --help | grep -- --plugins)"

entry="$root/share/applications/linksets-studio.desktop"
if [[ -f "$entry" ]]; then
  desktop-file-validate "$entry" || fail "desktop-file-validate refuses the entry"
  grep -q '^MimeType=application/x-linksets;' "$entry" || fail "the entry does not open documents"
fi

# The document type: by magic (a name without extension), and by name.
cp -r "$root/share/mime" "$work/mime"
update-mime-database "$work/mime" >/dev/null 2>&1 || fail "update-mime-database refuses the description"
printf 'var d = app.newDocument(); d.save(args[0] + "/plain"); d.save(args[0] + "/named.linksets");\n' >"$work/save.js"
"$host" run "$work/save.js" "$work" || fail "saving the sample documents failed"
for case in "plain application/x-linksets" "named.linksets application/x-linksets"; do
  set -- $case
  type="$(XDG_DATA_HOME="$work" XDG_DATA_DIRS=/usr/share gio info -a standard::content-type "$work/$1" 2>/dev/null |
    awk '/standard::content-type/ {print $2}')"
  [[ "$type" == "$2" ]] || fail "$1 is taken for '$type', not $2"
done

((failures == 0)) && echo "installed into $prefix: the tour runs, the entry validates, documents are recognised"
exit $((failures > 0))
