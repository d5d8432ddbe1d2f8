#!/usr/bin/env bash
# Runs the Windows build's tests on the current display with a persistent wineserver and
# one idle Wine process, so Wine's desktop process is not restarted between tests.
# Usage: scripts/ctest-under-wine.sh <build folder> [more ctest arguments...]
set -uo pipefail
build="$1"
shift
/usr/lib/wine/wineserver -p
/usr/lib/wine/wine64 "$build/bin/wine_keeper.exe" &
keeper=$!
# The e2e driver moves the X pointer through this loop (scripts/x-pointer-mover.sh).
pointer_dir="$(mktemp -d)"
mkfifo "$pointer_dir/moves"
"$(dirname "$0")/x-pointer-mover.sh" "$pointer_dir/moves" "$pointer_dir/moved" &
mover=$!
export TINCTORA_E2E_POINTER_MOVES="Z:${pointer_dir//\//\\}\\moves"
export TINCTORA_E2E_POINTER_MOVED="Z:${pointer_dir//\//\\}\\moved"
cleanup() {
  kill "$mover" 2>/dev/null
  rm -rf "$pointer_dir"
  kill "$keeper" 2>/dev/null
  /usr/lib/wine/wineserver -k 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
# Wine's desktop and services start with the first program; wait for that once, here, so no
# test (or the listing of tests) pays for it.
timeout 120 /usr/lib/wine/wine64 cmd /c exit >/dev/null 2>&1 || true
ctest --test-dir "$build" --output-on-failure --timeout 120 "$@"
