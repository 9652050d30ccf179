#!/usr/bin/env bash
# Installs what the build needs, builds the application and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
dir="$root/build/app"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNEL_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)" --target Varnelstrophe
exec "$dir/bin/varnelstrophe"
