# The document saved with its pages is sound: opening it repairs nothing.
set -u
"$HOST" check "$WORK/pages.linksets"
