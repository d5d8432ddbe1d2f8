#!/usr/bin/env bash
# Runs the Windows build's tests on the current display with a persistent wineserver and
# one idle Wine process, so Wine's desktop process is not restarted between tests.
# With --window-manager, openbox manages the display's windows while the tests run, as on a
# user's desktop, and the tests are told so (TINCTORA_E2E_WINDOW_MANAGER).
# Usage: scripts/ctest-under-wine.sh [--window-manager] <build folder> [more ctest arguments...]
set -uo pipefail
window_manager=""
if [[ "${1:-}" == --window-manager ]]; then
  window_manager=openbox
  shift
fi
build="$1"
shift
if [[ -n "$window_manager" ]]; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  # The window manager runs once it has claimed the screen (its check window on the root).
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "ctest-under-wine: openbox did not start" >&2
    exit 1
  fi
  export TINCTORA_E2E_WINDOW_MANAGER="$window_manager"
fi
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
  [[ -n "$window_manager" ]] && kill "$wm" 2>/dev/null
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
