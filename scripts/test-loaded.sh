#!/usr/bin/env bash
# Runs the Windows-side test suite (core, ui, e2e under Wine) several times in a row, built once,
# to show whether any test fails by chance. Prints one line per run with the tests that failed,
# and the tests that wrote a note: the tests and wine-test.sh write one when they repeat an input
# or a start, or when the system did something the test had to work around, so a green run that
# leaned on a second try is visible too.
#
# Usage: scripts/test-loaded.sh [--window-manager] [--load | --half-loaded] N [ctest arguments...]
#   --window-manager  run under openbox in a prefix with Wine's default window management, as the
#                     test command's second e2e run does (give -L e2e for that run's tests)
#   --load            keep both cores busy (stress-ng --cpu <cores>) during every run
#   --half-loaded     the same during every second run (runs 2, 4, ...)
#   ctest arguments, e.g. -R 'HotKeyTest|CopyTest', choose a part of the suite.
# Each run's whole log is kept in build/windows/loaded-runs/run-<n>.log, and CTest's log with every
# test's output, passed or failed, in run-<n>.tests.log.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

load=none
desktop=()
prefix="$root/build/windows/wineprefix"
managed=N
while true; do
  case "${1:-}" in
    --load) load=all; shift ;;
    --half-loaded) load=half; shift ;;
    --window-manager) desktop=(--window-manager); prefix="$root/build/windows/wineprefix-desktop"; managed=Y; shift ;;
    *) break ;;
  esac
done
runs="${1:?usage: scripts/test-loaded.sh [--window-manager] [--load | --half-loaded] N [ctest arguments...]}"
shift

scripts/setup.sh || exit 1
cmake --preset windows >/dev/null
mkdir -p build/windows
cmake --build --preset windows -j "$(nproc)" >build/windows/loaded-build.log 2>&1 ||
  { tail -n 40 build/windows/loaded-build.log; echo "the Windows build failed"; exit 1; }
source scripts/wine-env.sh "$prefix" "$managed"
ensure_wine_prefix

logs="$root/build/windows/loaded-runs"
mkdir -p "$logs"
hog=""
suite=""
stop_hog() {
  if [[ -n "$hog" ]]; then kill "$hog" 2>/dev/null; wait "$hog" 2>/dev/null; hog=""; fi
}
# A run is its own process group, so that stopping this script also stops the CTest, Wine and Xvfb
# it started instead of leaving them to run on against the same prefix.
stop_all() {
  stop_hog
  if [[ -n "$suite" ]]; then kill -- "-$suite" 2>/dev/null; wait "$suite" 2>/dev/null; suite=""; fi
}
trap stop_all EXIT
trap 'exit 130' INT TERM

# The tests that wrote a note in a CTest log, each with its number of notes: "none" if no test did.
test_notes() {
  awk '/^[0-9]+\/[0-9]+ Test: / { test = $3 }
       /^(note: |\[driver\] |\[pattern window\] |wine-test: )/ { count[test]++ }
       END { for (t in count) { printf "%s%s x%d", sep, t, count[t]; sep = ", " }
             if (!sep) printf "none" }' "$1"
}

failed_runs=0
for ((run = 1; run <= runs; ++run)); do
  state=idle
  if [[ "$load" == all || ("$load" == half && $((run % 2)) -eq 0) ]]; then
    state=loaded
    stress-ng --cpu "$(nproc)" --quiet >/dev/null 2>&1 &
    hog=$!
  fi
  log="$logs/run-$run.log"
  rm -f build/windows/Testing/Temporary/LastTest.log  # no earlier run's log stands in for this one's
  started=$(date +%s)
  setsid xvfb-run -a -s "-screen 0 1280x1024x24" scripts/ctest-under-wine.sh "${desktop[@]}" "$root/build/windows" "$@" >"$log" 2>&1 &
  suite=$!
  wait "$suite"
  status=$?
  suite=""
  stop_hog
  seconds=$(($(date +%s) - started))
  tests_log="$logs/run-$run.tests.log"
  cp build/windows/Testing/Temporary/LastTest.log "$tests_log" 2>/dev/null || : >"$tests_log"
  notes=$(test_notes "$tests_log")
  summary=$(grep -Eo '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" || echo "no summary")
  failed=$(sed -n '/The following tests FAILED:/,$p' "$log" | grep -Eo '[0-9]+ - [^ ]+' | sed 's/^[0-9]* - //' | paste -sd' ' -)
  if ((status == 0)); then
    echo "run $run/$runs ($state, ${seconds} s): passed ($summary); notes: $notes"
  else
    failed_runs=$((failed_runs + 1))
    echo "run $run/$runs ($state, ${seconds} s): FAILED ${failed:-(see $log)} ($summary); notes: $notes"
  fi
done
echo "$((runs - failed_runs)) of $runs runs passed"
((failed_runs == 0))
