#!/usr/bin/env bash
# For maintainers; CI does not run it. Runs the tests of the plain build under
# valgrind's memcheck and fails when one reports an error or a definite leak
# (the blocks Qt keeps reachable until exit are not errors).
# scripts/valgrind.supp covers what system libraries report. Needs valgrind
# (apt-get install valgrind) and, for the X11 suites, xvfb-run.
# Every test that CTest lists and that starts a program of the build runs as
# `ctest --preset plain` runs it (its working directory, the preset's
# environment and its own, its command) with memcheck right before the
# program, whatever the program's name or the wrapper that starts it; the
# cases of a gtest program share one run of the whole program.
# scripts/valgrind-runs.cmake lists the runs. Each run leaves valgrind's logs
# in build/plain/memcheck/<run>/, and the script fails as well, naming the
# run, where none of them is memcheck's log of the run's program and
# arguments.
#   scripts/valgrind.sh --list <build folder> [<presets file>]   prints the
#       command of each run for that build (the environment from the test
#       preset plain of the presets file, CMakePresets.json by default), a
#       line "run <name>" and then a line a word, each word indented by two
#       spaces; it builds and runs nothing
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = --list ]; then
  build=$(cd "${2:?scripts/valgrind.sh --list <build folder> [<presets file>]}" && pwd -P)
  presets=${3:-$root/CMakePresets.json}
  list=true
else
  command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }
  (cd "$root" && cmake --preset plain >/dev/null && cmake --build --preset plain -j "${JOBS:-$(nproc)}")
  build=$(cd "$root/build/plain" && pwd -P)
  presets=$root/CMakePresets.json
  list=false
fi

# Each run writes valgrind's log to a folder of its own, a file a process.
logs="$build/memcheck"
# A child a program forks (libdbus starting a session bus, QProcess, posix_spawn)
# stays silent: the blocks it reports lost are those its parent's other
# threads held, which do not live on in it.
memcheck=(valgrind --tool=memcheck --error-exitcode=3 --leak-check=full --errors-for-leak-kinds=definite
          --show-leak-kinds=definite --child-silent-after-fork=yes
          --suppressions="$root/scripts/valgrind.supp")
export GTEST_BRIEF=1
failed=()
# The runs made, and for each the command line valgrind's log names.
made=()
command_lines=()
# The command line valgrind's log names for the words given: the words
# joined by spaces, with a backslash before each space, \, < and >.
valgrind_command_line() {
  local word words=()
  for word; do
    word=${word//\\/\\\\}
    word=${word// /\\ }
    word=${word//</\\<}
    word=${word//>/\\>}
    words+=("$word")
  done
  echo "${words[*]}"
}
# Whether one of the logs in the folder $1 is memcheck's, of a process
# started on the command line $2.
ran_under_memcheck() {
  local log header line
  for log in "$1"/*.log; do
    [ -f "$log" ] || continue
    mapfile -t header < <(sed -n '1,10s/^==[0-9]*== //p' "$log")
    [ "${header[0]:-}" = "Memcheck, a memory error detector" ] || continue
    for line in "${header[@]}"; do
      [ "$line" = "Command: $2" ] && return 0
    done
  done
  return 1
}
# Makes the run $name, or with --list prints its command: the words in before,
# memcheck, then those in after, which start with the program. A run that
# fails is named in failed, and its logs are shown.
run() {
  local command=("${before[@]}" "${memcheck[@]}" --log-file="$logs/$name/%p.log" "${after[@]}")
  if $list; then
    echo "run $name"
    printf '  %s\n' "${command[@]}"
    return
  fi
  echo "-- $name"
  mkdir -p "$logs/$name"
  made+=("$name")
  command_lines+=("$(valgrind_command_line "${after[@]}")")
  if ! "${command[@]}"; then
    failed+=("$name")
    cat "$logs/$name"/*.log >&2
  fi
}

runs=$(mktemp)
trap 'rm -f "$runs"' EXIT
cmake -DBUILD="$build" -DPRESETS="$presets" -DOUTPUT="$runs" -P "$root/scripts/valgrind-runs.cmake"
mapfile -t lines <"$runs"
$list || rm -rf "$logs"
name=
for line in "${lines[@]}"; do
  case $line in
    "run "*)
      [ -z "$name" ] || run
      name=${line#run }
      before=()
      after=()
      side=before
      ;;
    memcheck) side=after ;;
    "word "*)
      if [ "$side" = before ]; then before+=("${line#word }"); else after+=("${line#word }"); fi
      ;;
  esac
done
[ -z "$name" ] || run
$list && exit 0
# A run that left no log of memcheck's on its program, a slip in how its
# command was put together, is named as well: it may have passed unchecked.
unchecked=()
for i in "${!made[@]}"; do
  ran_under_memcheck "$logs/${made[i]}" "${command_lines[i]}" || unchecked+=("${made[i]}")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "valgrind found faults in: ${failed[*]}" >&2
fi
if [ ${#unchecked[@]} -gt 0 ]; then
  echo "no log of memcheck's shows it ran the program of: ${unchecked[*]}" >&2
fi
if [ ${#failed[@]} -gt 0 ] || [ ${#unchecked[@]} -gt 0 ]; then
  exit 1
fi
echo "every run ran clean under valgrind"
