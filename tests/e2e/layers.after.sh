# The document the script saved last is sound: opening it repairs nothing.
set -u
"$HOST" check "$WORK/layers.linksets"
