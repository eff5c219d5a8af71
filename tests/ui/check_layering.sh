#!/usr/bin/env bash
# The user-interface plug-in reaches the model only through the host object
# model: it must not link against the model plug-in, and ui/ may include only
# the model's public headers (LinksetsID.h, LinksetsStringKeys.h, I*.h, and
# LinksetsInvariants.h, written over those alone).
# The host includes neither plug-in. Usage: check_layering.sh SOURCE_DIR UI_PLUGIN
set -euo pipefail
source_dir="$1"
plugin="$2"
status=0

if ldd "$plugin" | grep -i 'Linksets\.so'; then
  echo "FAIL: $plugin links against the model plug-in" >&2
  status=1
fi
if nm -D --defined-only "$plugin" | grep -E ' (T|W) .*Linksets(Manager|GroupListData|ItemListData|Utils|Layout)' ; then
  echo "FAIL: $plugin defines model code" >&2
  status=1
fi
bad=$(grep -rhoE '#include "model/[^"]+"' "$source_dir/ui" |
  grep -vE '"model/resources/(LinksetsID|LinksetsStringKeys)\.h"|"model/data/LinksetsInvariants\.h"|"model/[a-z]+/I[A-Za-z]+\.h"' || true)
if [[ -n "$bad" ]]; then
  echo "FAIL: ui/ includes model implementation headers:" >&2
  echo "$bad" >&2
  status=1
fi
bad=$(grep -hoE '#include "model/[^"]+"' "$source_dir/model/data/LinksetsInvariants.h" |
  grep -vE '"model/resources/LinksetsID\.h"|"model/[a-z]+/I[A-Za-z]+\.h"' || true)
if [[ -n "$bad" ]]; then
  echo "FAIL: LinksetsInvariants.h includes model implementation headers:" >&2
  echo "$bad" >&2
  status=1
fi
bad=$(grep -rlE '#include "(model|ui)/' "$source_dir/host" || true)
if [[ -n "$bad" ]]; then
  echo "FAIL: host/ includes plug-in headers:" >&2
  echo "$bad" >&2
  status=1
fi
[[ $status -eq 0 ]] && echo "layering holds"
exit $status
