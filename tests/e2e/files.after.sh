# The link is still a link, the read-only file as it was, and no save left a
# temporary file.
set -u
status=0
[[ -L "$WORK/link.linksets" ]] || { echo "link.linksets is no longer a link"; status=1; }
[[ "$(cat "$WORK/read-only.linksets")" == "kept as it is" ]] || { echo "the read-only file changed"; status=1; }
left="$(ls -A "$WORK" "$WORK/real" | grep '^\.')" && { echo "left behind: $left"; status=1; }
exit $status
