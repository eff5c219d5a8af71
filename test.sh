#!/usr/bin/env bash
# Set-up, build, then every test. With --sanitize the build goes to
# build-sanitize with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$root/build"
args=()
if [[ "${1:-}" == "--sanitize" ]]; then
  build="$root/build-sanitize"
  args=(-DLINKSETS_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
"$root/scripts/setup.sh" "$build" "${args[@]}"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)"
