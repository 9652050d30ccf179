#!/usr/bin/env bash
# Installs what the build needs, checks the layout of the C++ sources, builds
# everything twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer), runs every test in both builds, then runs each
# fuzz target for a bounded time (FUZZ_SECONDS, default 20).
#   scripts/test.sh --quick   the plain build and its tests only: no package
#                             check, no layout check, no sanitizers, no fuzzing
# JOBS sets how many jobs run at once (default: the machine's cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
cd "$root"

run_preset() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
  ctest --preset "$1" -j "$jobs"
}

if [ "${1:-}" = "--quick" ]; then
  run_preset plain
  exit 0
fi

"$root/scripts/setup.sh"
echo "== layout of the C++ sources"
"$root/scripts/check-format.sh"
echo "== plain build"
run_preset plain
echo "== sanitizer build"
run_preset sanitize
echo "== fuzz targets"
JOBS=$jobs "$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-20}"
