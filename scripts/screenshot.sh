#!/usr/bin/env bash
# Builds the toolkit demo and takes two screenshots of its sample form, one of
# each kind of control: under Xvfb (the whole screen, as the X11 build draws
# it) and under the offscreen platform (the window grabbed by the program).
# Usage: scripts/screenshot.sh [OUTPUT_FOLDER]   (default build/screenshots)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
mkdir -p "$out"

(cd "$root" && cmake --preset plain >/dev/null && cmake --build --preset plain --target toolkit_demo -j "${JOBS:-$(nproc)}")
demo=$root/build/plain/bin/toolkit_demo

QT_QPA_PLATFORM=offscreen "$demo" "$out/offscreen.png"

# The screen is taken once the demo says its window is drawn; the demo is
# then ended, and ends itself after a minute in any case.
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 480x360x24" bash -c '
  exec 3< <(exec "$1" --quit-after 60000)
  pid=$!
  read -r -t 60 -u 3 _ || { echo "the demo did not show its window" >&2; exit 1; }
  import -window root "$2"
  kill "$pid"' _ "$demo" "$out/xvfb.png"

echo "wrote $out/offscreen.png and $out/xvfb.png"
