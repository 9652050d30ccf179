#!/usr/bin/env bash
# For maintainers; CI does not run it. Runs every test program of the plain
# build under valgrind's memcheck and fails when one reports an error or a
# definite leak (the blocks Qt keeps reachable until exit are not errors).
# scripts/valgrind.supp covers what system libraries report. Needs valgrind
# (apt-get install valgrind) and, for the X11 suite, xvfb-run.
#   scripts/valgrind.sh --list <build folder>   prints the command of each run
#       for that build, a line "run <name>" and then a line a word, each word
#       indented by two spaces; it builds and runs nothing
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = --list ]; then
  build=$(cd "${2:?scripts/valgrind.sh --list <build folder>}" && pwd)
  list=true
else
  build="$root/build/plain"
  list=false
  command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }
  (cd "$root" && cmake --preset plain >/dev/null && cmake --build --preset plain -j "${JOBS:-$(nproc)}")
fi

# A child a program forks (libdbus starting a session bus, QProcess, posix_spawn)
# stays silent: the blocks it reports lost are those its parent's other
# threads held, which do not live on in it.
memcheck=(valgrind -q --error-exitcode=3 --leak-check=full --errors-for-leak-kinds=definite
          --show-leak-kinds=definite --child-silent-after-fork=yes
          --suppressions="$root/scripts/valgrind.supp")
export GTEST_BRIEF=1
failed=()
# Runs the command given, or with --list prints it; a run that fails is named
# in failed.
run() {
  local name=$1
  shift
  if $list; then
    echo "run $name"
    printf '  %s\n' "$@"
  else
    echo "-- $name"
    "$@" || failed+=("$name")
  fi
}

# The programs that need an X display are those CTest runs under xvfb-run:
# each runs here on the screen its test gives it, with memcheck between
# xvfb-run's options and the program.
xvfb_commands=$(cd "$build" && ctest -N -V | sed -n 's/^[0-9]*: Test command: \(.*xvfb-run .*\)$/\1/p')
for program in "$build"/bin/*_tests; do
  name=$(basename "$program")
  xvfb_command=$(grep -F "/bin/$name\"" <<<"$xvfb_commands" || true)
  if [ -n "$xvfb_command" ]; then
    eval "command=($xvfb_command)"
    run "$name" env QT_QPA_PLATFORM=xcb "${command[@]:0:${#command[@]}-1}" "${memcheck[@]}" "$program"
  else
    run "$name" env QT_QPA_PLATFORM=offscreen "${memcheck[@]}" "$program"
  fi
done
$list && exit 0
if [ ${#failed[@]} -gt 0 ]; then
  echo "valgrind found faults in: ${failed[*]}" >&2
  exit 1
fi
echo "every test program ran clean under valgrind"
