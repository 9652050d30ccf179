#!/usr/bin/env bash
# Installs what the build needs, builds the application and starts it.
# JOBS sets how many compile jobs run at once (default: the machine's cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
"$root/scripts/setup.sh"
cd "$root"
cmake --preset app >/dev/null
cmake --build --preset app -j "$jobs"
exec "$root/build/app/bin/varnelstrophe"
