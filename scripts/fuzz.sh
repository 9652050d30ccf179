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
# ASan keeps freed memory in quarantine, by default more than a run that frees
# whole decoded pictures at a high rate can afford: its resident memory climbs
# past libFuzzer's limit and the run ends as out of memory though the target
# holds little. A smaller quarantine still catches a use after free.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=64"
logs="$dir/logs"; mkdir -p "$logs"
for target in "$dir"/bin/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$dir/corpus/$name"; mkdir -p "$corpus"
  seeds="$root/fuzz/seeds/${name#fuzz_}"
  # A target's own libFuzzer options, one a line, in fuzz/<name>.options.
  options=()
  if [ -f "$root/fuzz/${name#fuzz_}.options" ]; then mapfile -t options < "$root/fuzz/${name#fuzz_}.options"; fi
  # A target that reads text has a dictionary of the characters that matter
  # to it, fuzz/<name>.dict, so mutation reaches multi-byte characters that
  # no seed holds.
  if [ -f "$root/fuzz/${name#fuzz_}.dict" ]; then options+=("-dict=$root/fuzz/${name#fuzz_}.dict"); fi
  inputs=("$corpus"); [ -d "$seeds" ] && inputs+=("$seeds")
  echo "-- $name for ${seconds}s"
  # The whole output goes to a log; a failing run shows its report.
  if ! "$target" -max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="$dir/" "${options[@]}" \
       "${inputs[@]}" > "$logs/$name.log" 2>&1; then
    grep -v -E '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)' "$logs/$name.log" | tail -n 60
    exit 1
  fi
  tail -n 1 "$logs/$name.log"
done
