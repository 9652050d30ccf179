#!/usr/bin/env bash
# Builds everything twice (plain, and with AddressSanitizer and UndefinedBehaviorSanitizer),
# runs every test in both builds, then runs each fuzz target for a bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

run_build() {
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== plain build"
run_build "$root/build/plain"
echo "== sanitizer build"
run_build "$root/build/sanitize" -DVARNEL_SANITIZE=ON -DVARNEL_BENCH=OFF
echo "== fuzz targets"
"$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-20}"
