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
  # The demo ends itself; the screen is taken while it is up.
  env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 700x560x24" bash -c '
    "$1" "$2" --quit-after 4000 &
    sleep 2
    import -window root "$3"
    wait' _ "$demo" "$state" "$out/main-window-$state.png"
  echo "wrote $out/main-window-$state.png"
done
