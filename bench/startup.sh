#!/usr/bin/env bash
# Measures the application's start-up under Xvfb, beside a bare Qt 6 window
# with a menu bar started the same way in the same run: ten starts of each,
# interleaved, from the installed application. For each it prints min,
# median and max of the time from exec to the About window mapped (the
# splash) and to the main window mapped, the peak resident set size, and the
# processor time the splash's wait uses as a share of one core.
# Usage: bench/startup.sh [RUNS]   (default 10)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-10}
build=$root/build/plain
"$root/scripts/setup.sh"
(cd "$root" && cmake --preset plain >/dev/null &&
  cmake --build --preset plain -j "${JOBS:-$(nproc)}" --target Varnelstrophe map_watch bare_window >/dev/null)
prefix=$(mktemp -d)
cmake --install "$build" --prefix "$prefix" >/dev/null
results=$(mktemp)
scratch=$(mktemp -d)
xvfb=
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$prefix" "$results" "$scratch"' EXIT

# A display of our own, so that nothing else maps windows on it. The server
# picks a number no other server holds and writes it once it takes
# connections: a number chosen here could be one that another run, or
# xvfb-run, takes at the same moment.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
read -r -t 30 number <"$scratch/display" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number
unset QT_QPA_PLATFORM

for i in $(seq "$runs"); do
  echo "app $("$build/bin/map_watch" --splash-width 480 --main-width 680 -- "$prefix/bin/varnelstrophe" 2>/dev/null)" >> "$results"
  echo "bare $("$build/bin/map_watch" --main-width 680 -- "$build/bin/bare_window" 2>/dev/null)" >> "$results"
done

python3 - "$results" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    who, *fields = line.split()
    rows.setdefault(who, []).append(dict(f.split("=", 1) for f in fields))

def figures(who, key, scale=1.0, unit=""):
    values = [float(r[key]) * scale for r in rows.get(who, []) if r.get(key, "-") not in ("-", "")]
    if not values:
        return "-"
    return f"{min(values):.1f} / {statistics.median(values):.1f} / {max(values):.1f}{unit}"

print(f"{len(rows.get('app', []))} starts of each; min / median / max")
print(f"{'':34}{'varnelstrophe':>28}{'bare Qt window':>28}")
print(f"{'exec to About window mapped':34}{figures('app', 'splash_ms', unit=' ms'):>28}{'-':>28}")
print(f"{'exec to main window mapped':34}{figures('app', 'main_ms', unit=' ms'):>28}{figures('bare', 'main_ms', unit=' ms'):>28}")
print(f"{'peak resident set':34}{figures('app', 'peak_rss_kb', 1 / 1024, ' MB'):>28}{figures('bare', 'peak_rss_kb', 1 / 1024, ' MB'):>28}")
print(f"{'processor share during the wait':34}{figures('app', 'splash_cpu', 100, ' %'):>28}{'-':>28}")
codes = sorted({r.get("exit") for who in rows for r in rows[who]})
print(f"exit statuses: {', '.join(codes)}")
PY
