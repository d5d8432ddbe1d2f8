#!/usr/bin/env bash
# Builds Tinctora and starts it under Wine on the current X display. With no display (a
# headless server) it starts a virtual one, says so, and saves a picture of the whole virtual
# screen, with the running picker on it, so you can see it started.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" --target tinctora tinctora_data screenshot

bin="$root/build/windows/bin"
headless=0
if [[ -z "${DISPLAY:-}" ]]; then
  headless=1
  display=":$((90 + RANDOM % 9))"
  Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
  export DISPLAY="$display"
  echo "No display found: started a virtual one (Xvfb $display, 1280x1024)."
  source scripts/wine-env.sh "$root/build/windows/wineprefix" N
else
  source scripts/wine-env.sh "$root/build/windows/wineprefix-run" Y
fi
ensure_wine_prefix

cd "$bin"
"$WINE" "$bin/tinctora.exe" &
app=$!
if ((headless)); then
  shot="$root/build/tinctora-screenshot.png"
  for _ in $(seq 1 100); do
    if xdotool search --name '^TCR$' >/dev/null 2>&1; then break; fi
    sleep 0.1
  done
  sleep 1  # let the first paint land before the picture is taken
  "$WINE" "$bin/screenshot.exe" "Z:${shot//\//\\}"
  echo "Tinctora is running on the virtual display. Screenshot: $shot"
  echo "Press Ctrl+C to end it."
fi
wait "$app"
