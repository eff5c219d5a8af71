#!/usr/bin/env bash
# Installs what is missing (as root; otherwise says what to install), then
# configures and builds. Usage: scripts/setup.sh BUILD_DIR [CMAKE_ARGS...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build_dir="$1"
shift

missing=()
while read -r package; do
  [[ -z "$package" || "$package" == \#* ]] && continue
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done <"$here/debian-packages.txt"

if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

cmake -S "$root" -B "$build_dir" -G Ninja -DBUILD_TESTING=ON "$@" >/dev/null
# CMAKE_BUILD_PARALLEL_LEVEL, when set, limits the build jobs (a bare
# --parallel would take the build tool's default instead).
cmake --build "$build_dir" --parallel ${CMAKE_BUILD_PARALLEL_LEVEL:-}
