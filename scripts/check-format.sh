#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ source differs from the layout
# .clang-format gives it. Tables laid out by hand sit between
# "// clang-format off" and "// clang-format on".
#   scripts/check-format.sh --fix   rewrites the files instead
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${sources[@]}"
  exit 0
fi
misfits=()
for source in "${sources[@]}"; do
  clang-format --dry-run -Werror "$source" 2>/dev/null || misfits+=("$source")
done
if [ ${#misfits[@]} -gt 0 ]; then
  printf 'not in the layout of .clang-format (scripts/check-format.sh --fix mends them):\n' >&2
  printf '  %s\n' "${misfits[@]}" >&2
  exit 1
fi
echo "${#sources[@]} files in layout"
