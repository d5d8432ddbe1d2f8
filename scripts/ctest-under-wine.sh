#!/usr/bin/env bash
# Runs the Windows build's tests on the current display with a persistent wineserver and
# one idle Wine process, so Wine's desktop process is not restarted between tests.
# Usage: ctest-under-wine.sh <build-dir> [more ctest arguments, e.g. -R to choose tests]
set -uo pipefail
build="$1"
/usr/lib/wine/wineserver -p
/usr/lib/wine/wine64 "$build/bin/wine_keeper.exe" &
keeper=$!
cleanup() {
  kill "$keeper" 2>/dev/null
  /usr/lib/wine/wineserver -k 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
# Wine's desktop and services start with the first program; wait for that once, here, so no
# test (or the listing of tests) pays for it.
timeout 120 /usr/lib/wine/wine64 cmd /c exit >/dev/null 2>&1 || true
ctest --test-dir "$build" --output-on-failure --timeout 120 "${@:2}"
