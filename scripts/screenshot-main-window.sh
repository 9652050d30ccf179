#!/usr/bin/env bash
# Builds the main-window demo and takes screenshots of the main window under
# Xvfb (the whole screen, as the X11 build draws it) in three states: the
# start state; the ML test with 85.3/40 against 92.1/42 calculated; the
# LISREL test with a negative scaled difference calculated.
# With --readme it writes instead the README's picture, docs/main-window.png:
# the window itself after the ML calculation, grabbed on the offscreen
# platform and kept small.
# Usage: scripts/screenshot-main-window.sh [--readme | OUTPUT_FOLDER]   (default build/screenshots)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
[ "$out" = "--readme" ] || mkdir -p "$out"

(cd "$root" && cmake --preset plain >/dev/null && cmake --build --preset plain --target main_window_demo -j "${JOBS:-$(nproc)}")
demo=$root/build/plain/bin/main_window_demo

if [ "$out" = "--readme" ]; then
  picture=$root/docs/main-window.png
  mkdir -p "$(dirname "$picture")"
  QT_QPA_PLATFORM=offscreen "$demo" ml "$picture.full.png"
  convert "$picture.full.png" -strip -colors 64 "PNG8:$picture"
  rm -f "$picture.full.png"
  echo "wrote $picture"
  exit 0
fi

for state in start ml lisrel-negative; do
  # The screen is taken once the demo says its window is drawn; the demo is
  # then ended, and ends itself after a minute in any case.
  env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 700x560x24" bash -c '
    exec 3< <(exec "$1" "$2" --quit-after 60000)
    pid=$!
    read -r -t 60 -u 3 _ || { echo "the demo did not show its window" >&2; exit 1; }
    import -window root "$3"
    kill "$pid"' _ "$demo" "$state" "$out/main-window-$state.png"
  echo "wrote $out/main-window-$state.png"
done
