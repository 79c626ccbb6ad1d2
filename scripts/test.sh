#!/usr/bin/env bash
# Installs what is missing, builds TAVREL twice (plain, and with AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs every test in both builds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" run test
jobs=$(nproc)
run_suite() {  # build folder, extra cmake arguments...
  local build="$root/$1"; shift
  cmake -S "$root" -B "$build" "$@" >/dev/null
  cmake --build "$build" -j "$jobs"
  (cd "$build" && ctest --output-on-failure -j "$jobs")
}
run_suite build
run_suite build-asan -DTAVREL_SANITIZE=ON
