#!/usr/bin/env bash
# Runs the Windows build's tests on the current display with a persistent wineserver and
# one idle Wine process, so Wine's desktop process is not restarted between tests.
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
ctest --test-dir "$build" --output-on-failure --timeout 120
