#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for the given
# number of seconds. JOBS sets how many compile jobs run at once (default:
# the machine's cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
jobs=${JOBS:-$(nproc)}
dir="$root/build/fuzz"
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
for target in "$dir"/bin/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$dir/corpus/$name"; mkdir -p "$corpus"
  seeds="$root/fuzz/seeds/${name#fuzz_}"
  # A target's own libFuzzer options, one a line, in fuzz/<name>.options.
  options=()
  if [ -f "$root/fuzz/${name#fuzz_}.options" ]; then mapfile -t options < "$root/fuzz/${name#fuzz_}.options"; fi
  echo "-- $name for ${seconds}s"
  if [ -d "$seeds" ]; then
    "$target" -max_total_time="$seconds" -print_final_stats=0 "${options[@]}" "$corpus" "$seeds" 2>&1 | tail -n 3
  else
    "$target" -max_total_time="$seconds" -print_final_stats=0 "${options[@]}" "$corpus" 2>&1 | tail -n 3
  fi
done
