#!/usr/bin/env bash
# Differential run: the same long gesture script through two builds of
# linksets-host (say, main before a change and after it); their transcripts
# and the files they saved must be the same byte for byte.
# Usage: bench/differential/run.sh [--layers] OLD_BUILD_DIR NEW_BUILD_DIR [SEEDS...]
# --layers adds the layer gestures (arranging items, moving them to a layer,
# adding, renaming, moving and deleting layers, page counts): both builds
# must have the script calls they use.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
extra=()
if [[ "${1:-}" == "--layers" ]]; then
  extra=(layers)
  shift
fi
old="$1"
new="$2"
shift 2
seeds=("$@")
((${#seeds[@]})) || seeds=(1 2 3)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for seed in "${seeds[@]}"; do
  for side in old new; do
    build="${!side}"
    "$build/app/linksets-host" --plugins "$build/plugins" run "$here/gestures.js" "$seed" "$work/$side-$seed.linksets" "${extra[@]}" \
      >"$work/$side-$seed.txt" 2>&1 || echo "seed $seed: the $side build ended with status $?" >>"$work/$side-$seed.txt"
  done
  if cmp -s "$work/old-$seed.txt" "$work/new-$seed.txt" && cmp -s "$work/old-$seed.linksets" "$work/new-$seed.linksets"; then
    echo "seed $seed: same transcript ($(wc -l <"$work/new-$seed.txt") lines) and same saved file ($(wc -c <"$work/new-$seed.linksets") bytes)"
  else
    echo "seed $seed: DIFFERENT"
    diff "$work/old-$seed.txt" "$work/new-$seed.txt" | head -20 || true
    cmp "$work/old-$seed.linksets" "$work/new-$seed.linksets" || true
    status=1
  fi
done
exit $status
